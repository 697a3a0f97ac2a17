/*
 * Writes arrays, sets and maps as nested lists in parentheses, reads such text back, and compares
 * containers. The containers supply the parentheses and commas; each entry goes through
 * ExportEntry or ImportEntry to the property that describes it. Import parses all entries into
 * temporary values before it touches the container, so text that fails to parse leaves the old
 * contents in place.
 */
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/MapProperty.h"
#include "Platform/Object/Properties/NameProperty.h"
#include "Platform/Object/Properties/PropertyText.h"
#include "Platform/Object/Properties/ScopedPropertyValue.h"
#include "Platform/Object/Properties/SetProperty.h"
#include "Platform/Object/Properties/StrProperty.h"
#include "Platform/Object/Properties/TextProperty.h"

#include <memory>
#include <vector>

namespace PropertyText
{
	// Strings, names and texts are quoted even when plain, so that a value such as a,b stays one
	// entry when the list is split.
	std::string ExportEntry(const FProperty* Property, const void* Value)
	{
		std::string Text;
		Property->ExportTextItem(Text, Value);
		const bool bStringKind = CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property)
			|| CastField<FTextProperty>(Property);
		// Other kinds are quoted only when their text holds a character of the list syntax: 1.5
		// stays bare, while a=b is quoted.
		if (bStringKind || Text.find_first_of(",()\"=") != std::string::npos)
		{
			// Lists and structs inside lists stay as they are: their parentheses nest.
			if (!bStringKind && !Text.empty() && Text.front() == '(' && Text.back() == ')')
			{
				return Text;
			}
			return Quote(Text);
		}
		return Text;
	}

	// The reverse of ExportEntry: a leading quote means the text is unquoted first. Anything else
	// goes to the property as it stands, parentheses included, so a nested list is parsed by its
	// own property.
	bool ImportEntry(const FProperty* Property, std::string_view Entry, void* Value)
	{
		Entry = Trim(Entry);
		if (!Entry.empty() && Entry.front() == '"')
		{
			std::string Unquoted;
			// When unquoting fails, the property is not called and Value stays untouched.
			return Unquote(Entry, Unquoted) && Property->ImportText(Unquoted, Value);
		}
		return Property->ImportText(Entry, Value);
	}
}

bool FArrayProperty::IdenticalElements(const void* A, const void* B) const
{
	const int32 Count = Num(A);
	// The lengths must match before the loop, which uses A's count to index B as well.
	if (Count != Num(B))
	{
		return false;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (!Inner->Identical(GetElement(A, Index), GetElement(B, Index)))
		{
			return false;
		}
	}
	return true;
}

// The elements 1, 2 and 3 give (1,2,3), and an empty array gives ().
void FArrayProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	Out += '(';
	for (int32 Index = 0; Index < Num(Value); ++Index)
	{
		if (Index > 0)
		{
			Out += ',';
		}
		Out += PropertyText::ExportEntry(Inner.get(), GetElement(Value, Index));
	}
	Out += ')';
}

bool FArrayProperty::ImportText(std::string_view Text, void* Value) const
{
	std::vector<std::string_view> Entries;
	if (!PropertyText::SplitList(Text, Entries))
	{
		return false;
	}
	// Each temporary sits behind its own pointer, so growing the vector does not move it, and an
	// early return releases those made so far.
	std::vector<std::unique_ptr<FScopedPropertyValue>> Parsed;
	for (std::string_view Entry : Entries)
	{
		Parsed.push_back(std::make_unique<FScopedPropertyValue>(Inner.get()));
		if (!PropertyText::ImportEntry(Inner.get(), Entry, Parsed.back()->Get()))
		{
			return false;
		}
	}
	// Reached only when every entry has parsed. The text sets the length too: importing (7,8) into
	// an array of five leaves two elements.
	Resize(Value, static_cast<int32>(Parsed.size()));
	for (std::size_t Index = 0; Index < Parsed.size(); ++Index)
	{
		Inner->CopyCompleteValue(GetElement(Value, static_cast<int32>(Index)), Parsed[Index]->Get());
	}
	return true;
}

bool FSetProperty::Identical(const void* A, const void* B) const
{
	if (Num(A) != Num(B))
	{
		return false;
	}
	std::vector<void*> ElementsA;
	std::vector<void*> ElementsB;
	// ForEachElement takes a mutable set; the cast serves only to collect addresses that are then
	// read.
	ForEachElement(const_cast<void*>(A), [&ElementsA](void* Element) { ElementsA.push_back(Element); });
	ForEachElement(const_cast<void*>(B), [&ElementsB](void* Element) { ElementsB.push_back(Element); });
	// Elements are matched by position in the order each set visits them. The equal counts checked
	// above keep the index in range for both lists.
	for (std::size_t Index = 0; Index < ElementsA.size(); ++Index)
	{
		if (!ElementProp->Identical(ElementsA[Index], ElementsB[Index]))
		{
			return false;
		}
	}
	return true;
}

void FSetProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	Out += '(';
	// The visitor gets no index, so this flag puts a comma before each element except the first.
	bool bFirst = true;
	ForEachElement(const_cast<void*>(Value), [&](void* Element) {
		if (!bFirst)
		{
			Out += ',';
		}
		bFirst = false;
		Out += PropertyText::ExportEntry(ElementProp.get(), Element);
	});
	Out += ')';
}

bool FSetProperty::ImportText(std::string_view Text, void* Value) const
{
	std::vector<std::string_view> Entries;
	if (!PropertyText::SplitList(Text, Entries))
	{
		return false;
	}
	std::vector<std::unique_ptr<FScopedPropertyValue>> Parsed;
	for (std::string_view Entry : Entries)
	{
		Parsed.push_back(std::make_unique<FScopedPropertyValue>(ElementProp.get()));
		if (!PropertyText::ImportEntry(ElementProp.get(), Entry, Parsed.back()->Get()))
		{
			return false;
		}
	}
	// The text replaces the old elements instead of adding to them, and this waits until all
	// entries have parsed.
	Empty(Value);
	for (const std::unique_ptr<FScopedPropertyValue>& Element : Parsed)
	{
		AddElement(Value, Element->Get());
	}
	return true;
}

bool FMapProperty::Identical(const void* A, const void* B) const
{
	if (Num(A) != Num(B))
	{
		return false;
	}
	std::vector<std::pair<void*, void*>> PairsA;
	std::vector<std::pair<void*, void*>> PairsB;
	ForEachPair(const_cast<void*>(A), [&PairsA](void* Key, void* PairValue) { PairsA.emplace_back(Key, PairValue); });
	ForEachPair(const_cast<void*>(B), [&PairsB](void* Key, void* PairValue) { PairsB.emplace_back(Key, PairValue); });
	for (std::size_t Index = 0; Index < PairsA.size(); ++Index)
	{
		// Key and value must both match; a pair with the same key and another value makes the maps
		// differ.
		if (!KeyProp->Identical(PairsA[Index].first, PairsB[Index].first)
			|| !ValueProp->Identical(PairsA[Index].second, PairsB[Index].second))
		{
			return false;
		}
	}
	return true;
}

// Each pair is a list of two inside the outer list: name keys A and B with the values 1 and 2 give
// (("A",1),("B",2)).
void FMapProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	Out += '(';
	bool bFirst = true;
	ForEachPair(const_cast<void*>(Value), [&](void* Key, void* PairValue) {
		if (!bFirst)
		{
			Out += ',';
		}
		bFirst = false;
		Out += '(';
		Out += PropertyText::ExportEntry(KeyProp.get(), Key);
		Out += ',';
		Out += PropertyText::ExportEntry(ValueProp.get(), PairValue);
		Out += ')';
	});
	Out += ')';
}

bool FMapProperty::ImportText(std::string_view Text, void* Value) const
{
	std::vector<std::string_view> Entries;
	if (!PropertyText::SplitList(Text, Entries))
	{
		return false;
	}
	std::vector<std::pair<std::unique_ptr<FScopedPropertyValue>, std::unique_ptr<FScopedPropertyValue>>> Parsed;
	for (std::string_view Entry : Entries)
	{
		std::vector<std::string_view> Halves;
		// An entry must itself be a list of exactly two; a pair with one part or three fails the
		// whole import.
		if (!PropertyText::SplitList(Entry, Halves) || Halves.size() != 2)
		{
			return false;
		}
		auto Key = std::make_unique<FScopedPropertyValue>(KeyProp.get());
		auto PairValue = std::make_unique<FScopedPropertyValue>(ValueProp.get());
		if (!PropertyText::ImportEntry(KeyProp.get(), Halves[0], Key->Get())
			|| !PropertyText::ImportEntry(ValueProp.get(), Halves[1], PairValue->Get()))
		{
			return false;
		}
		Parsed.emplace_back(std::move(Key), std::move(PairValue));
	}
	// Nothing can fail to parse from here on, so the old pairs can go.
	Empty(Value);
	for (const auto& [Key, PairValue] : Parsed)
	{
		AddPair(Value, Key->Get(), PairValue->Get());
	}
	return true;
}
