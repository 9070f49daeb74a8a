/*
 * Keeps one fixed table of side colours and hands it out whole, as a view, or one row at a time,
 * by a linear search on the country. Both ways refer to the table itself, so nothing is copied and
 * the results stay valid while the program runs.
 */
#include "match/presentation/players/national_kits.h"

#include <array>

namespace mq::players {

namespace {
// Takes 0xRRGGBB and ignores higher bits; alpha is 1. 0x0E7A47 gives 14/255, 122/255, 71/255,
// about (0.055, 0.478, 0.278).
constexpr Vec4 hex(unsigned rgb) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1};
}
using C = ExhibitionCountry;
// Each row is country, primary, secondary, trim. With fewer than 25 rows the rest would silently
// become white India kits, the struct's defaults.
const std::array<NationalKit, 25> kKits{{
    {C::South_Africa, hex(0x0E7A47), hex(0x0A5A36), hex(0xF2C230)},
    {C::Zimbabwe, hex(0xD62828), hex(0x8E1B1B), hex(0xF5D547)},
    {C::West_Indies, hex(0x7A1F3D), hex(0x5A1530), hex(0xF2B632)},
    {C::Afghanistan, hex(0x1C4FA0), hex(0x163A78), hex(0xE03A3A)},
    {C::Bangladesh, hex(0x0F7B4B), hex(0x0B5C38), hex(0xE23B3B)},
    {C::India, hex(0x2A63C9), hex(0x1D469A), hex(0xF58A1F)},
    {C::Pakistan, hex(0x1F8F3A), hex(0x156A2A), hex(0xF1F1E8)},
    {C::Sri_Lanka, hex(0x21358C), hex(0x182766), hex(0xF6C02C)},
    {C::Australia, hex(0xF4CF2B), hex(0x1B6B45), hex(0x1B6B45)},
    {C::New_Zealand, hex(0x1C1C22), hex(0x141418), hex(0x7FD3C8)},
    {C::England, hex(0x1E56C8), hex(0x17307A), hex(0xE8373F)},
    {C::Ireland, hex(0x3DB54A), hex(0x1F7A30), hex(0x1B2A55)},
    {C::Nepal, hex(0xC8203A), hex(0x1C3A8C), hex(0xF2F2F2)},
    {C::UAE, hex(0xE0E0DA), hex(0x8A1C24), hex(0x168A4A)},
    {C::Scotland, hex(0x3A2F86), hex(0x251E5C), hex(0xA9C7F0)},
    {C::USA, hex(0x17306E), hex(0x101F4A), hex(0xD7263D)},
    {C::Papua_New_guinea, hex(0xE7B21E), hex(0x231F20), hex(0xC8202E)},
    {C::Hong_Kong, hex(0xD8263A), hex(0x961A28), hex(0xF3F3F3)},
    {C::Bermuda, hex(0x26A9D6), hex(0x1A6F96), hex(0xE83E8C)},
    {C::Netherland, hex(0xF37021), hex(0xB24E14), hex(0x1B2F6B)},
    {C::Dovra_11, hex(0x6A2C91), hex(0x47205F), hex(0xFFC531)},
    {C::Quellan_11, hex(0x0AA39A), hex(0x087068), hex(0xFFFFFF)},
    {C::Tovar_11, hex(0x8C8F99), hex(0x2B2E36), hex(0xF05A28)},
    {C::Brevik_11, hex(0xB01E4E), hex(0x2A2A30), hex(0xF4E1B5)},
    {C::Ruvane_11, hex(0x3C6E2E), hex(0x2C2A22), hex(0xE9C46A)},
}};
} // namespace

std::span<const NationalKit> nationalKits() { return kKits; }

const NationalKit& nationalKit(ExhibitionCountry country) {
    // The loop variable must stay a reference: the row's own address is returned.
    for (auto& k : kKits)
        if (k.country == country) return k;
    // South Africa's row, so reordering the table changes this fallback.
    return kKits.front();
}

} // namespace mq::players
