// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts, exactly as the user sees them (UTF-8): the error display, the masked
// field, button kinds, the plain dialog, the help window and the command line.
#pragma once

#include <string_view>

namespace lorvane::toolkit::msg {

// Errors that are not the program's own (none is expected).
inline constexpr std::string_view unknownError = "Erreur inconnue";
inline constexpr std::string_view outOfMemory = "Mémoire insuffisante";

// The masked field that refuses to lose the focus.
inline constexpr std::string_view maskIncomplete
    = "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";

// Captions of the toolkit's button kinds
namespace kind {
inline constexpr std::string_view help = "&Aide";
inline constexpr std::string_view close = "&Quitter";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view cancel = "Annuler";
} // namespace kind

// Plain message dialog
inline constexpr std::string_view dialogOk = "OK";

// Help window (our own texts: the help viewer is ours)
namespace help {
inline constexpr std::string_view caption = "Aide de Lorvane";
inline constexpr std::string_view back = "Précédent";
inline constexpr std::string_view forward = "Suivant";
inline constexpr std::string_view close = "Fermer";
inline constexpr std::string_view missingFile = "Impossible d'ouvrir le fichier d'aide « %s ».";
inline constexpr std::string_view tooLarge
    = "Le fichier d'aide « %s » est trop volumineux pour être affiché.";
} // namespace help

// Command line (our own texts); each ends its last line.
namespace commandLine {
// "%s": the program's version.
inline constexpr std::string_view version = "lorvane %s\n";
inline constexpr std::string_view help
    = "Utilisation : lorvane [options]\n"
      "              lorvane [--heure] [--decimal] --calcul EXPRESSION\n"
      "Calculatrice d'heures et de durées : ouvre la fenêtre principale de Lorvane, ou calcule\n"
      "une expression sur la ligne de commande, sans fenêtre.\n"
      "\n"
      "Options :\n"
      "  -h, --help           affiche cette aide et quitte\n"
      "  -v, --version        affiche la version et quitte\n"
      "  -c, --calcul EXPR    affiche la valeur de EXPR et quitte ; avec « - », calcule chaque\n"
      "                       ligne de l'entrée standard\n"
      "      --heure          EXPR joint deux heures de la journée par + (la somme passe minuit)\n"
      "                       ou - (l'écart entre elles)\n"
      "      --decimal        donne le résultat en heures décimales\n"
      "\n"
      "EXPR additionne (+) et soustrait (-) des durées H:MM:SS ou H:MM, les multiplie (*) ou\n"
      "les divise (/) par un nombre entier, avec des parenthèses au besoin.\n"
      "\n"
      "Exemples :\n"
      "  lorvane -c \"7:30 + 8:15 + 6:45\"            22:30:00\n"
      "  lorvane -c \"(1:30:45 - 0:00:45) * 3\"       04:30:00\n"
      "  lorvane --heure -c \"22:30:00 + 02:15:00\"   00:45:00\n"
      "  lorvane --decimal -c \"7:45\"                7,75\n"
      "\n"
      "Les options de Qt sont aussi acceptées, par exemple -platform offscreen ou -style "
      "fusion.\n";
// "%s": the option as it was typed.
inline constexpr std::string_view unknownOption = "lorvane : option inconnue « %s »\n"
                                                  "Pour la liste des options : lorvane --help\n";
inline constexpr std::string_view missingExpression
    = "lorvane : l'option « %s » attend une expression\n"
      "Pour la liste des options : lorvane --help\n";
inline constexpr std::string_view onlyWithCalcul
    = "lorvane : l'option « %s » ne va qu'avec --calcul\n"
      "Pour la liste des options : lorvane --help\n";
inline constexpr std::string_view unexpectedValue
    = "lorvane : l'option « %s » ne prend pas de valeur\n"
      "Pour la liste des options : lorvane --help\n";
// Without options, where no window system can be reached.
inline constexpr std::string_view noDisplay
    = "lorvane : impossible d'ouvrir la fenêtre : aucun affichage graphique (X11 ou Wayland) "
      "n'est accessible\n";
} // namespace commandLine

} // namespace lorvane::toolkit::msg
