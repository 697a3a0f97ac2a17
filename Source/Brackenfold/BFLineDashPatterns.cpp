/*
 * Answers dash-pattern lookups from an array indexed by the line type's numeric value.
 * BuildPatterns fills the array once, during static initialisation, from a list of pairs, and
 * nothing changes it afterwards. Find returns a pointer into that array, or null, and FindOrSolid
 * builds on Find by falling back to the entry for Solid.
 */
#include "Source/Brackenfold/BFLineDashPatterns.h"

#include <array>
#include <optional>

namespace BFLineDashPatterns
{
namespace
{
using enum EBFLineType;

// Takes the last line type's value plus one as the array size, so this enumerator must keep the
// highest value in use by the entries; a pattern for a higher one would be written past the end of
// the array.
constexpr std::size_t NumLineTypes = static_cast<std::size_t>(IsoDoubleDashTripleDot) + 1;

struct FPatternEntry
{
	EBFLineType LineType;
	std::vector<float> Pattern;
};

// Spreads the pairs over slots by line type, so the order of the entries does not matter. A type
// listed twice would keep its later pattern.
std::array<std::optional<std::vector<float>>, NumLineTypes> BuildPatterns()
{
	// Border to PhantomX2 are the standard CAD line types (base, half and double scale); the Iso
	// patterns are those of ISO 128 in millimetres.
	const FPatternEntry Entries[] = {
		{KorvexalSiteLine, {20, -3, 3, -3, 3, -3}},
		{KorvexalStructuralGrid, {3, -3}},
		{KorvexalDragAxis, {1, -1}},
		{Solid, {1}},
		{Border, {0.5f, -0.25f, 0.5f, -0.25f, 0, -0.25f}},
		{Border2, {0.25f, -0.125f, 0.25f, -0.125f, 0, -0.125f}},
		{BorderX2, {1, -0.5f, 1, -0.5f, 0, -0.5f}},
		{Center, {1.25f, -0.25f, 0.25f, -0.25f}},
		{Center2, {0.75f, -0.125f, 0.125f, -0.125f}},
		{CenterX2, {2.5f, -0.5f, 0.5f, -0.5f}},
		{DashDot, {0.5f, -0.25f, 0, -0.25f}},
		{DashDot2, {0.25f, -0.125f, 0, -0.125f}},
		{DashDotX2, {1, -0.5f, 0, -0.5f}},
		{Dashed, {0.5f, -0.25f}},
		{Dashed2, {0.25f, -0.125f}},
		{DashedX2, {1, -0.5f}},
		{Divide, {0.5f, -0.25f, 0, -0.25f, 0, -0.25f}},
		{Divide2, {0.25f, -0.125f, 0, -0.125f, 0, -0.125f}},
		{DivideX2, {1, -0.5f, 0, -0.5f, 0, -0.5f}},
		{Dot, {0, -0.25f}},
		{Dot2, {0, -0.125f}},
		{DotX2, {0, -0.5f}},
		{Hidden, {0.25f, -0.125f}},
		{Hidden2, {0.125f, -0.0625f}},
		{HiddenX2, {0.5f, -0.25f}},
		{Phantom, {1.25f, -0.25f, 0.25f, -0.25f, 0.25f, -0.25f}},
		{Phantom2, {0.625f, -0.125f, 0.125f, -0.125f, 0.125f, -0.125f}},
		{PhantomX2, {2.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f}},
		{IsoDash, {12, -3}},
		{IsoDashSpace, {12, -18}},
		{IsoLongDashDot, {24, -3, 0, -3}},
		{IsoLongDashDoubleDot, {24, -3, 0, -3, 0, -3}},
		{IsoLongDashTripleDot, {24, -3, 0, -3, 0, -3, 0, -3}},
		{IsoDot, {0, -3}},
		{IsoLongDashShortDash, {24, -3, 6, -3}},
		{IsoLongDashDoubleShortDash, {24, -3, 6, -3, 6, -3}},
		{IsoDashDot, {12, -3, 0, -3}},
		{IsoDoubleDashDot, {12, -3, 12, -3, 0, -3}},
		{IsoDashDoubleDot, {12, -3, 0, -3, 0, -3}},
		{IsoDoubleDashDoubleDot, {12, -3, 12, -3, 0, -3, 0, -3}},
		{IsoDashTripleDot, {12, -3, 0, -3, 0, -3, 0, -3}},
		{IsoDoubleDashTripleDot, {12, -3, 12, -3, 0, -3, 0, -3, 0, -3}},
	};
	// Slots start empty, and one that no entry fills stays empty; that is how Find tells a line
	// type without a pattern.
	std::array<std::optional<std::vector<float>>, NumLineTypes> Patterns;
	for (const FPatternEntry& Entry : Entries)
	{
		Patterns[static_cast<std::size_t>(Entry.LineType)] = Entry.Pattern;
	}
	return Patterns;
}

const std::array<std::optional<std::vector<float>>, NumLineTypes> Patterns = BuildPatterns();
}

const std::vector<float>* Find(EBFLineType LineType)
{
	const std::size_t Index = static_cast<std::size_t>(LineType);
	// The range check comes first because indexing with a value outside the array would be
	// undefined. The pointer refers to the stored vector, so callers may keep it without copying.
	return Index < Patterns.size() && Patterns[Index] ? &*Patterns[Index] : nullptr;
}

const std::vector<float>& FindOrSolid(EBFLineType LineType)
{
	const std::vector<float>* Pattern = Find(LineType);
	// The fallback is dereferenced without a check, so the entry for Solid must stay in the list.
	return Pattern ? *Pattern : *Find(Solid);
}
}
