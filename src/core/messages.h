// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user can see, exactly as the program shows it (UTF-8).
// Doubled blanks, trailing blanks and odd spellings are the program's own: keep them.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core::msg {

// Application
inline constexpr std::string_view appTitle = "Lorvane";

// Conversion and editing errors; "%s" stands for the whole text that failed.
inline constexpr std::string_view notATime = "'%s' n'est pas une heure correcte";
inline constexpr std::string_view notAnInteger = "'%s' n'est pas une valeur entière correcte";
// Our own: an error that is not one of the program's (none is expected).
inline constexpr std::string_view unknownError = "Erreur inconnue";
inline constexpr std::string_view outOfMemory = "Mémoire insuffisante";
inline constexpr std::string_view maskIncomplete
    = "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";

// Quick calculator (main window)
inline constexpr std::string_view inputErrorCaption = "Erreur de saisie";
inline constexpr std::string_view quickNotATime
    = "La saisie ne constitue pas un format d'heure  reconnu.";

// Main window
namespace form1 {
inline constexpr std::string_view caption = "Lorvane";
inline constexpr std::string_view label4 = "Entrez vos heures sous la forme HH:MM:SS.";
inline constexpr std::string_view label5 = "Les heures reconnues vont de 00:00:00 à 23:59:59.";
inline constexpr std::string_view label1 = "Heure de dépa&rt:";
inline constexpr std::string_view label2 = "Heure d'arri&vée / durée:";
inline constexpr std::string_view label3 = "Résultat:";
inline constexpr std::string_view bitBtn1 = "Add&itionner";
inline constexpr std::string_view bitBtn2 = "&Soustraire";
inline constexpr std::string_view bitBtn5 = "&Détails ";
inline constexpr std::string_view bitBtn1Hint = "Additionne | Aditionne les deux heures";
inline constexpr std::string_view bitBtn2Hint = "Soustrait | Soustrait les deux heures";
inline constexpr std::string_view bitBtn3Hint = "Aide | Appelle le fichier d'aide";
inline constexpr std::string_view bitBtn4Hint = "Quitte | Quitte l'Application";
inline constexpr std::string_view bitBtn5Hint = "Détaille | Permet un calcul plus détaillé";
inline constexpr std::string_view fichier1 = "&Fichier";
inline constexpr std::string_view additionner1 = "Add&itionner";
inline constexpr std::string_view additionner1Hint = "Aditionne les deux heures";
inline constexpr std::string_view soustraire1 = "&Soustraire";
inline constexpr std::string_view soustraire1Hint = "Soustrait les deux heures";
inline constexpr std::string_view quitter1 = "&Quitter";
inline constexpr std::string_view quitter1Hint = "Quitte l'Application";
inline constexpr std::string_view n2 = "&?";
inline constexpr std::string_view aide1 = "Aide";
inline constexpr std::string_view aide1Hint = "Appelle le fichier d'aide";
inline constexpr std::string_view aPropos1 = "A &Propos";
inline constexpr std::string_view aPropos1Hint = "Affiche la fenêtre \"A Propos\" ";
} // namespace form1

// About window; the texts the program leaves open are our own and true.
namespace form2 {
inline constexpr std::string_view caption = "A Propos de Lorvane";
inline constexpr std::string_view label1 = "A propos de";
inline constexpr std::string_view label2 = "Lorvane";
inline constexpr std::string_view label6 = "Version 1.0";
inline constexpr std::string_view label8 = "Édition libre";
inline constexpr std::string_view label4 = "L'équipe Lorvane";
inline constexpr std::string_view label3 = "(2026)";
inline constexpr std::string_view label7 = "Heures à la seconde";
inline constexpr std::string_view label5 = "Réalisé en C++ avec Qt 6";
} // namespace form2

// Detailed calculator, multiply and divide windows
namespace form3 {
inline constexpr std::string_view caption = "Lorvane (détails)";
inline constexpr std::string_view label3 = "Entrez vos heures sous forme HH:MM:SS";
inline constexpr std::string_view label11
    = "Respectez l'intervalle de 0 à 59 pour les minutes et les secondes.";
inline constexpr std::string_view label4 = "Entrez une première heure:";
inline constexpr std::string_view label5 = "Entrez une deuxième heure:";
inline constexpr std::string_view label6 = "Résultat";
inline constexpr std::string_view colon = ":";
inline constexpr std::string_view bitBtn2 = "Aditi&onner ";
inline constexpr std::string_view bitBtn3 = "So&ustraire ";
inline constexpr std::string_view bitBtn4 = "&Multiplier";
inline constexpr std::string_view bitBtn5 = "&Diviser";
inline constexpr std::string_view bitBtn1 = "&Simplifier";
inline constexpr std::string_view bitBtn2Hint = "Aditionne | Aditionne les deux heures";
inline constexpr std::string_view bitBtn3Hint = "Soustrait | Soustrait les deux heures";
inline constexpr std::string_view bitBtn4Hint = "Multiplie | Affiche la fenêtre \"Multiplier\"";
inline constexpr std::string_view bitBtn5Hint = "Divise | Affiche la fenêtre \"Diviser\"";
inline constexpr std::string_view bitBtn7Hint = "Aide | Appelle le fichier d'aide";
inline constexpr std::string_view bitBtn1Hint
    = "Simplifie | Appelle la fiche de calculs simplifiés";
inline constexpr std::string_view fichier1 = "&Fichier";
inline constexpr std::string_view additionner1 = "Additi&onner";
inline constexpr std::string_view additionner1Hint = "Aditionne les deux heures";
inline constexpr std::string_view soustraire1 = "&Soustraire";
inline constexpr std::string_view soustraire1Hint = "Soustrait les deux heures";
inline constexpr std::string_view multiplier1 = "&Multiplier";
inline constexpr std::string_view multiplier1Hint = "Appelle la fenêtre \"Multiplier\"";
inline constexpr std::string_view diviser1 = "&Diviser";
inline constexpr std::string_view diviser1Hint = "Appelle la fenêtre \"Diviser\"";
inline constexpr std::string_view n2 = "&?";
inline constexpr std::string_view aide1 = "Aide";
inline constexpr std::string_view aide1Hint = "Appelle le fichier d'aide";
inline constexpr std::string_view aPropos1 = "A &Propos";
inline constexpr std::string_view aPropos1Hint = "Affiche la fenêtre \"A Propos\"";
// Addition and subtraction
inline constexpr std::string_view inputErrorCaption = "Erreur...";
inline constexpr std::string_view inputError = "La saisie ne constitue pas un format d'heure  "
                                               "reconnu. Entrez \"0\" pour les valeurs nulles.";
inline constexpr std::string_view rangeError
    = "Les valeurs correspondant aux minutes et  secondes ne doivent pas sortir de l'intervalle "
      "de 0 à 59 et les valeurs  correspondant aux heures ne doivent pas être infèrieures à zéro.";
inline constexpr std::string_view orderError = "Erreur : La première heure doit être  supèrieure "
                                               "à la deuxième pour effectuer la soustraction.";
// Advisory warnings of the multiply and divide launchers
inline constexpr std::string_view multiplyWarning
    = "Il est impossible de multiplier deux horaires entre elles.  Pour multiplier une heure par "
      "un chiffre quelconque, utilisez la fenêtre  \"Multiplier\" ";
inline constexpr std::string_view divideWarning
    = "Il est impossible de diviser deux horaires entre elles, pour diviser une heure par un "
      "chiffre quelconque  utilisez la fenêtre \"Diviser\".";
} // namespace form3
namespace form4 {
inline constexpr std::string_view caption = "Multiplier";
inline constexpr std::string_view label1 = "Entrez votre heure sous forme HH:MM:SS";
inline constexpr std::string_view colon = ":";
inline constexpr std::string_view label4 = "Entrez la valeure entière par laquelle vous voulez";
inline constexpr std::string_view label5 = "Multiplier votre heure";
inline constexpr std::string_view label6 = "Résultat de la multiplication :";
inline constexpr std::string_view label9
    = "Pour les minutes et les secondes: respecter l'intervalle de 0 à 59";
inline constexpr std::string_view bitBtn1 = "&Multiplier ";
inline constexpr std::string_view inputErrorCaption = msg::inputErrorCaption;
inline constexpr std::string_view inputError
    = "Les valeurs entrées doivent être des nombres entiers.";
inline constexpr std::string_view negativeTime
    = "Les heures,minutes et secondes ne peuvent être infèrieures  à 0. ";
inline constexpr std::string_view negativeFactor
    = "Le nombre par lequel vous voulez multiplier ne doit pas être négatif";
inline constexpr std::string_view above59
    = "Les minutes et secondes ne peuvent être supèrieures à 59";
} // namespace form4
namespace form5 {
inline constexpr std::string_view caption = "Diviser";
inline constexpr std::string_view label1 = "Entrez votre heure sous forme HH:MM:SS";
inline constexpr std::string_view colon = ":";
inline constexpr std::string_view label2 = "Entrez la valeur entière par laquelle vous voulez";
inline constexpr std::string_view label3 = "diviser votre heure";
inline constexpr std::string_view label4 = "Résultat de la division :";
inline constexpr std::string_view label5
    = "Pour les minutes et les secondes,respecter l'intervalle de 0 à 59.";
inline constexpr std::string_view bitBtn1 = "&Diviser ";
inline constexpr std::string_view inputErrorCaption = msg::inputErrorCaption;
// Unlike the multiply window's, without a final period.
inline constexpr std::string_view inputError
    = "Les valeurs entrées doivent être des nombres entiers";
inline constexpr std::string_view negativeTime
    = "Les heures,minutes et secondes ne doivent pas être infèrieures  à 0.";
inline constexpr std::string_view outOfRange
    = "Les minutes et secondes ne peuvent sortir de l'intervalle de  0 à 59.";
inline constexpr std::string_view divisorNotPositive
    = "Le chiffre par lequel vous voulez diviser ne doit pas être  infèrieur ou égal à 0.";
} // namespace form5

// Names of the fields that no label names, for screen readers
namespace a11y {
inline constexpr std::string_view fieldOf = "%s, %s";
inline constexpr std::string_view hours = "Heures";
inline constexpr std::string_view minutes = "Minutes";
inline constexpr std::string_view seconds = "Secondes";
inline constexpr std::string_view firstTime = "première heure";
inline constexpr std::string_view secondTime = "deuxième heure";
inline constexpr std::string_view time = "heure";
inline constexpr std::string_view result = "résultat";
inline constexpr std::string_view factor = "Nombre par lequel multiplier";
inline constexpr std::string_view divisor = "Nombre par lequel diviser";
// Said when a command has written its result.
inline constexpr std::string_view resultIs = "Résultat : %s";
inline constexpr std::string_view timeSeparator = ":";
// Between the About window's texts, read as one.
inline constexpr std::string_view textBreak = ". ";
} // namespace a11y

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
inline constexpr std::string_view version = "lorvane 1.0\n";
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
} // namespace commandLine

// Replaces the first "%s" of pattern with value.
std::string fillIn(std::string_view pattern, std::string_view value);

} // namespace lorvane::core::msg
