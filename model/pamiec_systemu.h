// Memory for the large blocks that hold a register read from a file (its texts and its
// instalments), and giving back what a replaced register freed. A large block is mapped
// straight from the system and unmapped when freed. From the allocator's heap it would stay
// with the allocator: glibc's raises the size from which it maps memory itself whenever mapped
// memory is freed, so after a register replaced another the next one's blocks would come from
// its heap, and each open would keep more memory than the one before.
// Under AddressSanitizer every block comes from the allocator instead: the sanitizer knows the
// bounds only of what its allocator gave, so an overrun of a mapped block would go unnoticed.
#pragma once
#include <cstddef>

namespace pamiec_systemu {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool mapuje_duze_bloki = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool mapuje_duze_bloki = false;
#else
inline constexpr bool mapuje_duze_bloki = true;
#endif
#else
inline constexpr bool mapuje_duze_bloki = true;
#endif

// Blocks of at least this many bytes are mapped (what glibc maps at a process's start); smaller
// ones come from the allocator.
inline constexpr std::size_t najmniejszy_mapowany = std::size_t{1} << 17;

// `bajty` bytes, not cleared, aligned on `wyrownanie` (a power of two, at least a pointer's
// size); throws std::bad_alloc when there is no memory.
void* przydziel(std::size_t bajty, std::size_t wyrownanie);
// Frees what przydziel gave for the same number of bytes.
void zwolnij(void* p, std::size_t bajty) noexcept;

// Gives the memory the allocator holds free back to the system: called after a register read
// from a file replaced another, whose items (held in one large allocation) were freed.
void oddaj_wolna() noexcept;

} // namespace pamiec_systemu
