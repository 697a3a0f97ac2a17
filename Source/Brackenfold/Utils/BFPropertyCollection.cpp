#include "Source/Brackenfold/Utils/BFPropertyCollection.h"

#include "Platform/Json/JsonValue.h"

void FBFPropertyCollection::MarkDifferingValues(const FBFPropertyCollection& Other)
{
	for (FBFPropertyRecord& Record : Properties)
	{
		if ((Record.Flags & DifferingValueFlag) != 0)
		{
			continue;
		}
		const FBFPropertyRecord* Same = Other.Properties.Find(Record);
		if (Same == nullptr)
		{
			continue;
		}
		const bool bBothNull = Record.Value == nullptr && Same->Value == nullptr;
		const bool bEqual = bBothNull || (Record.Value != nullptr && Same->Value != nullptr && FJsonValue::CompareEqual(*Record.Value, *Same->Value));
		if (!bEqual)
		{
			Record.Flags |= DifferingValueFlag;
		}
	}
}
