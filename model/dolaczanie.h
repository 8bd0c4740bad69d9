// Merging another register: the items of a data file read in import mode are appended to
// the register in memory. Every dictionary reference is carried over by the text of the
// entry it names: the register's entry of the same text (trimmed, case ignored) takes its
// place, added when the dictionary has none and may grow. The fixed lists (depreciation
// types and periods) are only searched, never extended. A reference that names no entry
// of the file's dictionary becomes none.
#pragma once
#include "model/plik_danych.h"

struct Aplikacja;

// Appends the items of `inny` (moved out of it) to the register of `a`, with their
// references mapped into a's dictionaries through an index of each dictionary's texts,
// so the merge stays linear in the number of items and entries. Sets the data-modified
// flag when anything was appended or added, and tells a's windows that keep item indexes
// which items were appended. Returns the number of items appended.
int dolacz_rejestr(TRejestr& inny, Aplikacja& a);
