// FBFPropertyMetadataIterator: the members of a class that the property panel shows, in the
// panel's order: the class's own exposed properties, each base class's up the chain, then the
// exposed getters in the same order. A member without a display name is passed over.
#pragma once

#include "Platform/Object/Reflection/FieldIterator.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"

#include <memory>

class UClass;

class FBFPropertyMetadataIterator
{
public:
	explicit FBFPropertyMetadataIterator(const UClass* Class);

	// Steps to the next member; false when none is left.
	bool Next();
	// The member stepped to; null before the first step and after the last.
	[[nodiscard]] const std::shared_ptr<FBFPropertyMetadata>& Get() const { return Current; }

private:
	TFieldIterator<FProperty> Properties;
	TFieldIterator<UFunction> Functions;
	std::shared_ptr<FBFPropertyMetadata> Current;
};
