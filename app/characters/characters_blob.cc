#include "app/characters/internal/characters_blob.h"

// The packed file is assembled straight into read-only data: nothing copies
// it at start-up, and the kernel reads a page of it in only when it is touched.
asm(".pushsection .rodata.modian_characters, \"a\", @progbits\n"
    ".balign 16\n"
    ".globl modian_characters_begin\n"
    ".hidden modian_characters_begin\n"
    ".type modian_characters_begin, @object\n"
    "modian_characters_begin:\n"
    ".incbin \"" MODIAN_CHARACTERS_BLOB "\"\n"
    ".globl modian_characters_end\n"
    ".hidden modian_characters_end\n"
    "modian_characters_end:\n"
    ".popsection\n");

extern "C" {
__attribute__((visibility("hidden"))) extern const unsigned char modian_characters_begin[];
__attribute__((visibility("hidden"))) extern const unsigned char modian_characters_end[];
}

namespace modian {

std::span<const unsigned char> CharactersBlob() {
  return {modian_characters_begin, modian_characters_end};
}

}  // namespace modian
