// SPDX-License-Identifier: GPL-3.0-or-later
// Every text our windows show, exactly as the program shows it (UTF-8), one namespace per window.
// Doubled blanks, trailing blanks and odd spellings are the program's own: keep them.
#pragma once

#include <string_view>

namespace lorvane::forms::msg {

// The application's title
inline constexpr std::string_view appTitle = "Lorvane";

// The command line; each text ends its last line.
namespace commandLine {
// "%s": the program's version.
inline constexpr std::string_view version = "lorvane %s\n";
// The text has no "%s" and is printed as it stands. Continuation lines are lined up with blanks,
// so a longer option name means shifting the whole column. The examples must match what the
// program prints: 22:30:00 + 02:15:00 makes 24:45:00, which passes midnight and gives 00:45:00,
// and 7:45 gives 7,75 with a decimal comma because 45 minutes are three quarters of an hour.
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
// The "%s" takes the option that came without its expression. The second line is the same as that
// of the neighbouring option errors, so a change to it belongs in each of them.
inline constexpr std::string_view missingExpression
    = "lorvane : l'option « %s » attend une expression\n"
      "Pour la liste des options : lorvane --help\n";
// "%s": an option that only modifies a calculation. In the help these are --heure and --decimal,
// shown in the usage line that has --calcul.
inline constexpr std::string_view onlyWithCalcul
    = "lorvane : l'option « %s » ne va qu'avec --calcul\n"
      "Pour la liste des options : lorvane --help\n";
// "%s": an option that was given a value though it takes none. In the help only --calcul is
// followed by one.
inline constexpr std::string_view unexpectedValue
    = "lorvane : l'option « %s » ne prend pas de valeur\n"
      "Pour la liste des options : lorvane --help\n";
// Without options, where no window system can be reached.
inline constexpr std::string_view noDisplay
    = "lorvane : impossible d'ouvrir la fenêtre : aucun affichage graphique (X11 ou Wayland) "
      "n'est accessible\n";
} // namespace commandLine

// Caption of the input error box of the quick calculator, the multiply and the divide windows
inline constexpr std::string_view inputErrorCaption = "Erreur de saisie";

// Main window
namespace form1 {
inline constexpr std::string_view caption = "Lorvane";
// This label and the next state the input rule together. The upper limit of 23:59:59 makes these
// times of day, whereas the detailed calculator's labels limit only minutes and seconds.
inline constexpr std::string_view label4 = "Entrez vos heures sous la forme HH:MM:SS.";
inline constexpr std::string_view label5 = "Les heures reconnues vont de 00:00:00 à 23:59:59.";
// In Qt the & marks the letter after it as the Alt shortcut, here R. The labels, buttons and menu
// titles of this window use R, V, I, S, D, F and ?, each once; using one twice would make the
// shortcut ambiguous.
inline constexpr std::string_view label1 = "Heure de dépa&rt:";
inline constexpr std::string_view label2 = "Heure d'arri&vée / durée:";
inline constexpr std::string_view label3 = "Résultat:";
inline constexpr std::string_view bitBtn1 = "Add&itionner";
inline constexpr std::string_view bitBtn2 = "&Soustraire";
inline constexpr std::string_view bitBtn5 = "&Détails ";
// Two hints in one text, parted by the bar: the short one before it, the long one after it. Keep
// the bar when rewording, since describeButtons describes a button by its long hint.
inline constexpr std::string_view bitBtn1Hint = "Additionne | Aditionne les deux heures";
inline constexpr std::string_view bitBtn2Hint = "Soustrait | Soustrait les deux heures";
inline constexpr std::string_view bitBtn3Hint = "Aide | Appelle le fichier d'aide";
inline constexpr std::string_view bitBtn4Hint = "Quitte | Quitte l'Application";
inline constexpr std::string_view bitBtn5Hint = "Détaille | Permet un calcul plus détaillé";
inline constexpr std::string_view fichier1 = "&Fichier";
inline constexpr std::string_view additionner1 = "Add&itionner";
// Menu hints have no bar and hold a single text, in this window the same words as the long half of
// the matching button's hint.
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
// Quick calculator
inline constexpr std::string_view inputErrorCaption = msg::inputErrorCaption;
// The detailed calculator's inputError opens with this same sentence and then adds advice, so the
// two are separate texts to be changed separately.
inline constexpr std::string_view inputError
    = "La saisie ne constitue pas un format d'heure  reconnu.";
} // namespace form1

// About window; the texts the program leaves open are our own and true.
namespace form2 {
inline constexpr std::string_view caption = "A Propos de Lorvane";
// None of the texts of this window ends with a period: a11y::textBreak puts one between them when
// they are read as one, and a period here would be doubled.
inline constexpr std::string_view label1 = "A propos de";
inline constexpr std::string_view label2 = "Lorvane";
// The number is written out here, while commandLine::version has it filled in through "%s". A new
// version number therefore has to be entered in this text by hand.
inline constexpr std::string_view label6 = "Version 1.0";
inline constexpr std::string_view label8 = "Édition libre";
inline constexpr std::string_view label4 = "L'équipe Lorvane";
inline constexpr std::string_view label3 = "(2026)";
inline constexpr std::string_view label7 = "Heures à la seconde";
inline constexpr std::string_view label5 = "Réalisé en C++ avec Qt 6";
} // namespace form2

// Detailed calculator
namespace form3 {
// a11y::detailsWindow holds the same words for screen readers, so a new caption needs a change
// there too.
inline constexpr std::string_view caption = "Lorvane (détails)";
inline constexpr std::string_view label3 = "Entrez vos heures sous forme HH:MM:SS";
// Only minutes and seconds have an upper limit here. Hours may go past 23, and rangeError asks
// only that they not be negative.
inline constexpr std::string_view label11
    = "Respectez l'intervalle de 0 à 59 pour les minutes et les secondes.";
inline constexpr std::string_view label4 = "Entrez une première heure:";
inline constexpr std::string_view label5 = "Entrez une deuxième heure:";
inline constexpr std::string_view label6 = "Résultat";
inline constexpr std::string_view colon = ":";
inline constexpr std::string_view bitBtn2 = "Aditi&onner ";
// The shortcut is U because S belongs to the "Simplifier" button of this window. In the menu,
// where that button has no item, "Soustraire" keeps S.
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
// Worded "Appelle" where the button's hint says "Affiche": in this window the menu hints for
// multiplying and dividing are not copies of the buttons' long halves.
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
// The literal is split right after a doubled blank, so both blanks stand at the end of the first
// piece. Joining or rewrapping the pieces must keep the two.
inline constexpr std::string_view inputError = "La saisie ne constitue pas un format d'heure  "
                                               "reconnu. Entrez \"0\" pour les valeurs nulles.";
// One text for two rules: minutes and seconds stay within 0 to 59, and hours are not below zero. A
// value such as 75 breaks the first as minutes but neither as hours.
inline constexpr std::string_view rangeError
    = "Les valeurs correspondant aux minutes et  secondes ne doivent pas sortir de l'intervalle "
      "de 0 à 59 et les valeurs  correspondant aux heures ne doivent pas être infèrieures à zéro.";
// Meant for a subtraction such as 1:00:00 - 2:00:00, whose result would fall below zero.
inline constexpr std::string_view orderError = "Erreur : La première heure doit être  supèrieure "
                                               "à la deuxième pour effectuer la soustraction.";
// Advisory warnings of the multiply and divide launchers
inline constexpr std::string_view multiplyWarning
    = "Il est impossible de multiplier deux horaires entre elles.  Pour multiplier une heure par "
      "un chiffre quelconque, utilisez la fenêtre  \"Multiplier\" ";
// The window is named by its caption, as in the hints of the divide button and menu item. Changing
// form5::caption means changing all three texts.
inline constexpr std::string_view divideWarning
    = "Il est impossible de diviser deux horaires entre elles, pour diviser une heure par un "
      "chiffre quelconque  utilisez la fenêtre \"Diviser\".";
} // namespace form3

// Multiply window
namespace form4 {
// Quoted in form3's multiplyWarning and in its two multiply hints, which must follow a change of
// this caption.
inline constexpr std::string_view caption = "Multiplier";
inline constexpr std::string_view label1 = "Entrez votre heure sous forme HH:MM:SS";
// Hours, minutes and seconds are separate fields, so the colon is a text of its own and is not
// typed by the user.
inline constexpr std::string_view colon = ":";
// The sentence runs on into label5, so the two must be reworded together. ScalingForm likewise
// keeps a number prompt and its end as two labels.
inline constexpr std::string_view label4 = "Entrez la valeure entière par laquelle vous voulez";
inline constexpr std::string_view label5 = "Multiplier votre heure";
inline constexpr std::string_view label6 = "Résultat de la multiplication :";
inline constexpr std::string_view label9
    = "Pour les minutes et les secondes: respecter l'intervalle de 0 à 59";
inline constexpr std::string_view bitBtn1 = "&Multiplier ";
// The msg:: is needed: the new constant's name is already in scope in its own initializer, so
// without the qualifier it would refer to itself.
inline constexpr std::string_view inputErrorCaption = msg::inputErrorCaption;
// For a field that does not convert to a number. The three texts below are for values that did
// convert but that the calculation refuses, such as -1 or 60 minutes.
inline constexpr std::string_view inputError
    = "Les valeurs entrées doivent être des nombres entiers.";
inline constexpr std::string_view negativeTime
    = "Les heures,minutes et secondes ne peuvent être infèrieures  à 0. ";
// Zero is not refused by this wording, since a time multiplied by 0 is simply zero. The divide
// window's divisorNotPositive does exclude it.
inline constexpr std::string_view negativeFactor
    = "Le nombre par lequel vous voulez multiplier ne doit pas être négatif";
// Covers only the upper side, 60 and more. The divide window's outOfRange speaks of both ends of
// the interval.
inline constexpr std::string_view above59
    = "Les minutes et secondes ne peuvent être supèrieures à 59";
} // namespace form4

// Divide window
namespace form5 {
inline constexpr std::string_view caption = "Diviser";
inline constexpr std::string_view label1 = "Entrez votre heure sous forme HH:MM:SS";
inline constexpr std::string_view colon = ":";
// Continues in label3. The label numbers do not carry over from the multiply window: there label4
// begins this prompt, here it heads the result.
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
// Close to the multiply window's text but not equal to it: the verb differs, and there is no blank
// after the period. The two cannot share one constant.
inline constexpr std::string_view negativeTime
    = "Les heures,minutes et secondes ne doivent pas être infèrieures  à 0.";
inline constexpr std::string_view outOfRange
    = "Les minutes et secondes ne peuvent sortir de l'intervalle de  0 à 59.";
// Includes zero, by which no time can be divided.
inline constexpr std::string_view divisorNotPositive
    = "Le chiffre par lequel vous voulez diviser ne doit pas être  infèrieur ou égal à 0.";
} // namespace form5

// The calculations of the command line (lorvane --calcul). A refusal reads
// "lorvane : colonne 8 : « 1:60 » : <why>", the line first when reading standard input; the
// windows' own messages say why where one fits.
namespace calcul {
// Opens a refusal that is put together from pieces. For "1:30 + 1:60" the second duration starts
// at the eighth character, so column gets 8 and textAtFault gets 1:60, and the reason comes last.
// The separators belong to the pieces.
inline constexpr std::string_view prefix = "lorvane : ";
// "%s": the column, counted in characters from 1; then the line and the column.
inline constexpr std::string_view column = "colonne %s";
// Both places are "%s", so swapping the two values would go unnoticed by the compiler: line first,
// then column.
inline constexpr std::string_view lineAndColumn = "ligne %s, colonne %s";
// "%s": the text at fault, control characters shown as \xNN.
inline constexpr std::string_view textAtFault = " : « %s » : ";
// Stands in the place of textAtFault when there is nothing to quote, as after "7:30 +", where the
// expression stops before its second duration.
inline constexpr std::string_view atEnd = " : à la fin : ";
// From here on the texts are reasons that end a refusal. They follow a colon, hence the small
// first letter and no final period.
inline constexpr std::string_view empty = "l'expression est vide";
inline constexpr std::string_view durationExpected = "une durée (H:MM:SS ou H:MM) est attendue";
inline constexpr std::string_view operatorExpected = "un opérateur (+, -, * ou /) est attendu";
// "Cette" points at the quoted text, so this reason only makes sense with the opening parenthesis
// as the text at fault, not with atEnd.
inline constexpr std::string_view closingParenthesisExpected
    = "cette parenthèse n'est jamais fermée";
inline constexpr std::string_view tooDeeplyNested = "trop de parenthèses imbriquées";
inline constexpr std::string_view unexpectedCharacter = "ce caractère n'a pas sa place ici";
// About the way a duration is written, not its values: 1:005 has too many digits, while 1:60 is
// well formed and merely out of range.
inline constexpr std::string_view malformedDuration
    = "une durée s'écrit H:MM:SS ou H:MM, minutes et secondes en un ou deux chiffres";
inline constexpr std::string_view hoursTooLarge = "le nombre d'heures est trop grand";
// The limits are symmetric, one short of the lowest std::int32_t, so that changing the sign of an
// accepted number cannot overflow. They are spelled out here and must follow the limits of the
// parser.
inline constexpr std::string_view notAnInteger = "un nombre entier va de -2147483647 à 2147483647";
// Belongs to --heure, which takes exactly two times: "7:30 + 8:15 + 6:45" suits a sum of durations
// but not this option.
inline constexpr std::string_view twoTimesExpected
    = "deux heures de la journée jointes par + ou - sont attendues";
} // namespace calcul

// For screen readers: the names of hours, minutes and seconds fields ("<part>, <what the fields
// hold>"), what the fields that no label names hold, and the result said when a command has
// written it.
namespace a11y {
// The part comes first, then what the fields hold: "Minutes, résultat". The parts below begin with
// a capital and the other half with a small letter to fit this order.
inline constexpr std::string_view fieldOf = "%s, %s";
inline constexpr std::string_view hours = "Heures";
inline constexpr std::string_view minutes = "Minutes";
inline constexpr std::string_view seconds = "Secondes";
// Said when a command has written its result, the time in words.
inline constexpr std::string_view resultIs = "Résultat %s";

inline constexpr std::string_view firstTime = "première heure";
inline constexpr std::string_view secondTime = "deuxième heure";
// For a window with a single time to enter, where "première" and "deuxième" would mean nothing.
inline constexpr std::string_view time = "heure";
inline constexpr std::string_view result = "résultat";
// The detailed calculator's caption as said: its parentheses would be read out.
inline constexpr std::string_view detailsWindow = "Lorvane détails";
// A short name for the number field, whose visible prompt is spread over two labels. setUpControls
// takes such a name and uses the prompts as the description.
inline constexpr std::string_view factor = "Nombre par lequel multiplier";
inline constexpr std::string_view divisor = "Nombre par lequel diviser";
// Between the About window's texts, read as one.
inline constexpr std::string_view textBreak = ". ";
} // namespace a11y

} // namespace lorvane::forms::msg
