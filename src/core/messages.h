// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user can see, exactly as the program shows it (UTF-8).
// Doubled blanks, trailing blanks and odd spellings are the program's own: keep them.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core::msg {

// Application
inline constexpr std::string_view appTitle = "Lorvane";
inline constexpr std::string_view helpFileName = "Vexmor.hlp";

// Conversion and editing errors; "%s" stands for the whole text that failed.
inline constexpr std::string_view notATime = "'%s' n'est pas une heure correcte";
inline constexpr std::string_view notAnInteger = "'%s' n'est pas une valeur entière correcte";
inline constexpr std::string_view maskIncomplete
    = "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";

// Quick calculator (main window)
inline constexpr std::string_view inputErrorCaption = "Erreur de saisie";
inline constexpr std::string_view quickNotATime = "La saisie ne constitue pas un format d'heure  reconnu.";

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
inline constexpr std::string_view bitBtn1 = "OK";
} // namespace form2

// Captions of the other windows
namespace form3 {
inline constexpr std::string_view caption = "Lorvane (détails)";
}
namespace form4 {
inline constexpr std::string_view caption = "Multiplier";
}
namespace form5 {
inline constexpr std::string_view caption = "Diviser";
}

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
} // namespace help

// Replaces the first "%s" of pattern with value.
std::string fillIn(std::string_view pattern, std::string_view value);

} // namespace lorvane::core::msg
