/*
 * Walks two field iterators one after the other, properties until they run out and then functions,
 * building the metadata of each member on the way and stopping at one that is valid and has a
 * display name. FindMember drives the same walk and returns at the first match, so a property wins
 * over a getter of equal name and type.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadataIterator.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"

FBFPropertyMetadataIterator::FBFPropertyMetadataIterator(const UClass* Class)
	: Properties(Class)
	, Functions(Class)
{
}

bool FBFPropertyMetadataIterator::Next()
{
	Current.reset();
	for (; Properties; ++Properties)
	{
		FBFFieldPropertyMetadata Metadata(*Properties);
		if (Metadata.bValid && !Metadata.DisplayName.empty())
		{
			// Stepping on before the return is needed because the return skips the loop's own
			// increment; without it the next call would yield this member again.
			++Properties;
			Current = std::make_shared<FBFFieldPropertyMetadata>(std::move(Metadata));
			return true;
		}
	}
	for (; Functions; ++Functions)
	{
		FBFFunctionPropertyMetadata Metadata(*Functions);
		if (Metadata.bValid && !Metadata.DisplayName.empty())
		{
			++Functions;
			Current = std::make_shared<FBFFunctionPropertyMetadata>(std::move(Metadata));
			return true;
		}
	}
	return false;
}

namespace BFPropertyMetadata
{
std::shared_ptr<FBFPropertyMetadata> FindMember(const UObject* Object, std::string_view DisplayName, std::string_view Type)
{
	if (Object == nullptr)
	{
		return nullptr;
	}
	for (FBFPropertyMetadataIterator It(Object->GetClass()); It.Next();)
	{
		if (It.Get()->Matches(DisplayName, Type))
		{
			return It.Get();
		}
	}
	return nullptr;
}
}
