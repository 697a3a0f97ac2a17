/*
 * Answers property queries about an object by walking the metadata of its class and reading each
 * entry against the object itself.
 */
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadataIterator.h"

FBFPropertyRecordSet IBFHasProperties::GetPropertyRecords()
{
	FBFPropertyRecordSet Records;
	UObject* Shown = CastDetail::ToObject(this);
	for (FBFPropertyMetadataIterator It(Shown->GetClass()); It.Next();)
	{
		// A member that yields no record is left out rather than added empty.
		if (std::optional<FBFPropertyRecord> Record = It.Get()->ToRecord(Shown))
		{
			Records.Add(std::move(*Record));
		}
	}
	return Records;
}

TSet<FBFDataSourceValue> IBFHasProperties::GetDataSourceValues(std::string_view DisplayName, std::string_view Type)
{
	UObject* Shown = CastDetail::ToObject(this);
	for (FBFPropertyMetadataIterator It(Shown->GetClass()); It.Next();)
	{
		if (It.Get()->HasDataSource() && It.Get()->Matches(DisplayName, Type))
		{
			// The first match ends the search, even when its set of values is empty.
			return It.Get()->GetDataSourceValues(Shown);
		}
	}
	return {};
}

IMPLEMENT_CLASS(UBFHasProperties, "/Script/Brackenfold")
{
}
