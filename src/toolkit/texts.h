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
      "Calculatrice d'heures et de durées : ouvre la fenêtre principale de Lorvane.\n"
      "\n"
      "Options :\n"
      "  -h, --help     affiche cette aide et quitte\n"
      "  -v, --version  affiche la version et quitte\n"
      "\n"
      "Les options de Qt sont aussi acceptées, par exemple -platform offscreen ou -style "
      "fusion.\n";
// "%s": the option as it was typed.
inline constexpr std::string_view unknownOption = "lorvane : option inconnue « %s »\n"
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
