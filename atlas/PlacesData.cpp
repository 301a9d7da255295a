#include "atlas/PlacesData.hpp"

// The assembler copies the file's bytes into read-only data; the build names
// the file (ATLAS_PLACES_FILE) and rebuilds this unit when it changes.
asm(".section .rodata\n"
    ".balign 16\n"
    ".globl sadesati_atlas_places_begin\n"
    ".hidden sadesati_atlas_places_begin\n"
    "sadesati_atlas_places_begin:\n"
    ".incbin \"" ATLAS_PLACES_FILE
    "\"\n"
    ".globl sadesati_atlas_places_end\n"
    ".hidden sadesati_atlas_places_end\n"
    "sadesati_atlas_places_end:\n"
    ".byte 0\n"
    ".previous\n");

extern "C" const unsigned char sadesati_atlas_places_begin[];
extern "C" const unsigned char sadesati_atlas_places_end[];

namespace atlas {

std::span<const unsigned char> BuiltInPlacesData() noexcept {
    return {sadesati_atlas_places_begin, sadesati_atlas_places_end};
}

}  // namespace atlas
