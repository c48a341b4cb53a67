#pragma once

namespace assets {

// Every picture a board window carries. The stored layouts name pictures by these ids.
enum class PictureId {
    Cannon,
    FlagRussia,
    FlagSpain,
    FlagUnitedStates,
    FlagGermany,
    FlagGreece,
    MarkerX,
    GunSight,
    ArrowBlockRight,
    ArrowBlockDown,
    ArrowBlockUp,
    ArrowBlockLeft,
    ArrowBarbedRight,
    ArrowBarbedDown,
    ArrowBarbedUp,
    ArrowBarbedLeft,
};

}  // namespace assets
