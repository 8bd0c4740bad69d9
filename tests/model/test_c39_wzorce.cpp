// Code 39 pattern table: the whole character set, its shape and the character mapping.
#include "model/Barcodec39_logika.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Checks every slot of the pattern table against the standard's table and that the defined
// patterns are all different.
TEST(C39Wzorce, WholeCharacterSet) {
    // The standard's table written as wide (1) / narrow (0) per element, bar first.
    const std::map<char, const char*> wzor = {
        {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
        {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
        {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
        {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
        {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
        {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
        {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
        {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {'`', "011000100"}, {'*', "010010100"},
        {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}};
    std::set<std::string> rozne;
    // Walks every slot, including codes that are not Code 39 characters.
    for (int kod = c39_pierwszy; kod < c39_pierwszy + c39_sloty; ++kod) {
        const std::string w = c39_wzorce[kod - c39_pierwszy];
        auto it = wzor.find(static_cast<char>(kod));
        if (it == wzor.end()) {
            // A code missing from the standard's table must have an empty pattern.
            EXPECT_EQ(w, "") << "slot " << kod;
            continue;
        }
        std::string oczekiwany;
        for (int i = 0; i < 9; ++i) {
            const bool szeroki = it->second[i] == '1';
            // Even positions are bars ('3' wide, '2' narrow) and odd positions are spaces ('1'
            // wide, '0' narrow), so each element's code tells bar from space as well as width.
            oczekiwany += i % 2 == 0 ? (szeroki ? '3' : '2') : (szeroki ? '1' : '0');
        }
        EXPECT_EQ(w, oczekiwany) << "character " << it->first;
        rozne.insert(w);
    }
    // Equal counts mean no two defined characters share a pattern.
    EXPECT_EQ(rozne.size(), wzor.size());
    // Traced through the rule above, '*' as 010010100 gives 2,1,2,0,3,0,3,0,2.
    EXPECT_EQ(std::string(c39_wzorzec('*')), "212030302");
}

// Lower case maps to upper case, the set's own characters map to themselves, and any other byte, 0
// and high bytes included, maps to '`'.
TEST(C39Wzorce, CharacterMapping) {
    struct {
        unsigned char wej, wyj;
    } const przypadki[] = {{'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'},  {'7', '7'},  {'-', '-'},
                           {'/', '/'}, {'$', '$'}, {'%', '%'},  {'+', '+'},  {'*', '*'},
                           {'#', '`'}, {' ', '`'}, {',', '`'},  {':', '`'},  {'@', '`'},
                           {'[', '`'}, {'{', '`'}, {0xB9, '`'}, {0xFF, '`'}, {0, '`'}};
    for (auto p : przypadki)
        EXPECT_EQ(c39_znak(p.wej), p.wyj) << int(p.wej);
    // Every byte value yields a full nine-element pattern.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(c39_wzorzec(static_cast<unsigned char>(c)).size(), 9u) << c;
}

} // namespace
