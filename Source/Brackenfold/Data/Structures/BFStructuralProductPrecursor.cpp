/*
 * Converts a product precursor to its page record, tests whether a property holds a value, and
 * compares two precursors. All of this works on the private property map, where a key can be
 * present with an Unset value.
 */
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"

#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursor.h"

std::shared_ptr<FBFLocalhubStructuralProductPrecursor> FBFStructuralProductPrecursor::ToLocalhubMessage() const
{
	auto Record = std::make_shared<FBFLocalhubStructuralProductPrecursor>();
	Record->Role = Role;
	Record->ProductId = ProductId;
	Record->VariantId = DefaultVariant;
	Record->Dimensionality = EBFDimensionality::Undefined;
	for (const auto& Entry : Properties)
	{
		// A null result means the entry gives no record, so Record->Properties can be shorter than
		// the map.
		if (auto Property = FBFPrecursorPropertyValue::ToPropertyRecord(Entry.Value, Entry.Key))
		{
			Record->Properties.push_back(std::move(Property));
		}
	}
	return Record;
}

bool FBFStructuralProductPrecursor::HasProperty(EBFStructuralPropertyKey Key) const
{
	const FBFPrecursorPropertyValue* Value = FindProperty(Key);
	return Value != nullptr && Value->GetValueType() != EPropertyTypeInternal::Unset;
}

bool operator==(const FBFStructuralProductPrecursor& A, const FBFStructuralProductPrecursor& B)
{
	if (A.ProductId != B.ProductId || A.Role != B.Role || A.Properties.Num() != B.Properties.Num())
	{
		return false;
	}
	// With equal counts and unique keys, finding each key of A in B is enough; B cannot hold an
	// extra one.
	for (const auto& Entry : A.Properties)
	{
		const FBFPrecursorPropertyValue* Other = B.Properties.Find(Entry.Key);
		if (Other == nullptr || !Entry.Value.IsEquivalentTo(*Other))
		{
			return false;
		}
	}
	return true;
}
