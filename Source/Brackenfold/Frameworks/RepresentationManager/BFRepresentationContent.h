// FBFRepresentationContent: what one representation draws: its entries in the order they were
// added, with one transform and one optional product key per entry, the style records the entries
// point to (each record stored once) and the elements by kind. A commit replaces a representation's
// whole content by move assignment.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationElement.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationEntry.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <optional>
#include <vector>

struct FBFRepresentationContent
{
	std::vector<FBFRepresentationEntry> Entries;
	std::vector<FTransform> Transforms;
	std::vector<std::optional<FBFProductInstanceKey>> Keys;
	std::vector<FBFRepresentationStyle> Styles;
	TMap<EBFRepresentationElementKind, std::vector<FBFRepresentationElement>> Elements;

	// The elements of a kind; empty when there are none.
	[[nodiscard]] const std::vector<FBFRepresentationElement>& GetElements(EBFRepresentationElementKind Kind) const
	{
		static const std::vector<FBFRepresentationElement> None;
		const std::vector<FBFRepresentationElement>* Found = Elements.Find(Kind);
		return Found ? *Found : None;
	}
	// The element an entry draws.
	[[nodiscard]] const FBFRepresentationElement& GetElement(const FBFRepresentationEntry& Entry) const
	{
		return GetElements(Entry.Kind)[static_cast<std::size_t>(Entry.ElementIndex)];
	}
};
