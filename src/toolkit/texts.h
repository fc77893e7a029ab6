// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts, exactly as the user sees them (UTF-8): the error display, the masked
// field, button kinds, the plain dialog, the title bar, and the help window.
#pragma once

#include <string_view>

namespace lorvane::toolkit::msg {

// Errors that are not the program's own (none is expected).
inline constexpr std::string_view unknownError = "Erreur inconnue";
inline constexpr std::string_view outOfMemory = "Mémoire insuffisante";

// The masked field that refuses to lose the focus.
inline constexpr std::string_view maskIncomplete
    = "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";

// For screen readers: a time said in words, and a field emptied again.
namespace a11y {
inline constexpr std::string_view hour = "heure";
inline constexpr std::string_view hours = "heures";
inline constexpr std::string_view minute = "minute";
inline constexpr std::string_view minutes = "minutes";
inline constexpr std::string_view second = "seconde";
inline constexpr std::string_view seconds = "secondes";
// Said when Escape has emptied a field again.
inline constexpr std::string_view blank = "vide";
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

// The title bar that fixed windows draw themselves where the desktop leaves it to them
namespace titleBar {
inline constexpr std::string_view minimise = "Réduire";
inline constexpr std::string_view close = "Fermer";
} // namespace titleBar

// Help window (our own texts: the help viewer is ours)
namespace help {
// "%s": the program's title.
inline constexpr std::string_view caption = "Aide de %s";
inline constexpr std::string_view back = "Précédent";
inline constexpr std::string_view forward = "Suivant";
inline constexpr std::string_view close = "Fermer";
inline constexpr std::string_view missingFile = "Impossible d'ouvrir le fichier d'aide « %s ».";
inline constexpr std::string_view tooLarge
    = "Le fichier d'aide « %s » est trop volumineux pour être affiché.";
inline constexpr std::string_view tooDeep
    = "Le fichier d'aide « %s » est trop profondément imbriqué pour être affiché.";
} // namespace help

} // namespace lorvane::toolkit::msg
