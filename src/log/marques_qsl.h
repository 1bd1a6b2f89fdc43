// A QSO line with its QSL marks, as the QSO lists of the board, the QSL lists and the search
// show it.
#pragma once

#include <string>
#include <string_view>

constexpr int Longueur_Ligne_Marques_QSL = 129;

// 129 characters built from a list line (number, blank, record): its first 116 characters
// (blank-filled when the line is shorter), two blanks, the sent mark, five blanks, the received
// mark. A mark is " X " or " . "; the X of the sent mark stands in column 120 (states "2" and
// "4"), that of the received mark in column 128 (states "3" and "4"). Any other state character
// gives two " . " marks.
std::string Ligne_Marques_QSL(std::string_view ligne_liste);

// The column heading of such lines (Windows-1252), each word over its column: "N°", the
// record's fields with `qth` as the word of the QTH or award reference, then "QSL E" and "QSL R"
// centred over their marks.
std::string Entete_Marques_QSL(std::string_view qth);
