/*
 * Turns a picture id into a 32-bit ARGB image in two steps: a switch picks the XPM row array
 * compiled in by the includes, then QImage parses it and the result is converted. Nothing is
 * cached here, so each call parses the text again; picture() is what keeps the result. Ids that
 * are drawn by geometry end in an exception.
 */
#include "assets/drawn_icons.h"

#include <stdexcept>

// The XPM files are C source: each one defines a static array of its rows.
#include "assets/arrow_barbed_down.xpm"
#include "assets/arrow_barbed_left.xpm"
#include "assets/arrow_barbed_right.xpm"
#include "assets/arrow_barbed_up.xpm"
#include "assets/arrow_block_down.xpm"
#include "assets/arrow_block_left.xpm"
#include "assets/arrow_block_right.xpm"
#include "assets/arrow_block_up.xpm"
#include "assets/cannon.xpm"
#include "assets/flag_germany.xpm"
#include "assets/flag_greece.xpm"
#include "assets/flag_russia.xpm"
#include "assets/flag_spain.xpm"
#include "assets/flag_united_states.xpm"

namespace assets {
namespace {

// The rows are static arrays, so the returned pointer stays valid and the caller frees nothing.
const char* const* xpmOf(PictureId id) {
    switch (id) {
        case PictureId::Cannon:
            return cannon_xpm;
        case PictureId::FlagRussia:
            return flag_russia_xpm;
        case PictureId::FlagSpain:
            return flag_spain_xpm;
        case PictureId::FlagUnitedStates:
            return flag_united_states_xpm;
        case PictureId::FlagGermany:
            return flag_germany_xpm;
        case PictureId::FlagGreece:
            return flag_greece_xpm;
        case PictureId::ArrowBlockRight:
            return arrow_block_right_xpm;
        case PictureId::ArrowBlockDown:
            return arrow_block_down_xpm;
        case PictureId::ArrowBlockUp:
            return arrow_block_up_xpm;
        case PictureId::ArrowBlockLeft:
            return arrow_block_left_xpm;
        case PictureId::ArrowBarbedRight:
            return arrow_barbed_right_xpm;
        case PictureId::ArrowBarbedDown:
            return arrow_barbed_down_xpm;
        case PictureId::ArrowBarbedUp:
            return arrow_barbed_up_xpm;
        case PictureId::ArrowBarbedLeft:
            return arrow_barbed_left_xpm;
        // Listed by name rather than under a default label, so a compiler's switch warning can
        // point out a new id that has no case.
        case PictureId::MarkerX:
        case PictureId::GunSight:
            break;
    }
    // Also reached by a value cast to PictureId that matches no enumerator.
    throw std::invalid_argument("picture is not a drawn icon");
}

}  // namespace

QImage drawnIcon(PictureId id) {
    // Every icon holds its transparency in the alpha channel, so that one format serves all.
    return QImage(xpmOf(id)).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace assets
