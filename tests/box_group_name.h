// The readable name of a box group, for failure output of the test ports.
#pragma once

#include "support/port.h"

namespace qorvex {

inline const char* boxGroupName(BoxGroup group) {
    switch (group) {
        case CategoryBox: return "category";
        case SizeBox: return "size";
        case TBox: return "T";
        case NBox: return "N";
        case MBox: return "M";
    }
    return "?";
}

}  // namespace qorvex
