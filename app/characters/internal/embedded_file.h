// A file made at build time, assembled straight into the program's read-only
// data: nothing copies it at start-up, and the kernel reads a page of it in
// only when it is touched.
#pragma once

#include <span>

// Places the file at `path` (a string literal) between the symbols
// `name`_begin and `name`_end. Once per file, at global scope of one .cc.
#define MODIAN_EMBED_FILE(name, path)                      \
  asm(".pushsection .rodata." #name ", \"a\", @progbits\n" \
      ".balign 16\n"                                       \
      ".globl " #name "_begin\n"                           \
      ".hidden " #name "_begin\n"                          \
      ".type " #name "_begin, @object\n" #name "_begin:\n" \
      ".incbin \"" path "\"\n"                             \
      ".globl " #name "_end\n"                             \
      ".hidden " #name "_end\n" #name "_end:\n"            \
      ".popsection\n");                                    \
  extern "C" __attribute__((visibility("hidden")))         \
  const unsigned char name##_begin[];                      \
  extern "C" __attribute__((visibility("hidden")))         \
  const unsigned char name##_end[];

// The bytes MODIAN_EMBED_FILE placed under `name`.
#define MODIAN_EMBEDDED_BYTES(name) \
  std::span<const unsigned char>(name##_begin, name##_end)
