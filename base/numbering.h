// The one numbering of the game: what the dialogue and the files number from
// 1 (parents, QTL, markers, entry IDs, crosses, traits, genotype classes) is
// stored from 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tf {

// The storage index of a thing numbered from 1: number n at index n - 1.
constexpr std::size_t index_of(std::int32_t number) { return static_cast<std::size_t>(number) - 1; }

// The number, counted from 1, of the thing stored at `index`.
constexpr std::int32_t number_of(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

}  // namespace tf
