#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadataIterator.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"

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

FBFPropertyRecordSet GetPropertyRecords(IBFHasProperties* Object)
{
	FBFPropertyRecordSet Records;
	UObject* Shown = CastDetail::ToObject(Object);
	if (Shown == nullptr)
	{
		return Records;
	}
	for (FBFPropertyMetadataIterator It(Shown->GetClass()); It.Next();)
	{
		if (std::optional<FBFPropertyRecord> Record = It.Get()->ToRecord(Shown))
		{
			Records.Add(std::move(*Record));
		}
	}
	return Records;
}

TSet<FBFDataSourceValue> GetDataSourceValues(IBFHasProperties* Object, std::string_view DisplayName, std::string_view Type)
{
	UObject* Shown = CastDetail::ToObject(Object);
	if (Shown == nullptr)
	{
		return {};
	}
	for (FBFPropertyMetadataIterator It(Shown->GetClass()); It.Next();)
	{
		if (It.Get()->HasDataSource() && It.Get()->Matches(DisplayName, Type))
		{
			return It.Get()->GetDataSourceValues(Shown);
		}
	}
	return {};
}
}
