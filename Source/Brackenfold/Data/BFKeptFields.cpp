/*
 * Merges a freshly written assembly with the copy of it that was read, changing only the fresh
 * one. KeepAssembly takes whole fields first, then goes through the precursors, then the parameter
 * map, with TakeEntries doing the merge for both kinds of map.
 */
#include "Source/Brackenfold/Data/BFKeptFields.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFKeptFields
{
	void TakeEntries(FBFSchemaParameterMap& Object, const FBFSchemaParameterMap& Kept, std::initializer_list<EBFStructuralParameter> Known)
	{
		for (const auto& Pair : Kept)
		{
			if (Pair.Value == nullptr)
			{
				continue;
			}
			// A known parameter that the kept map has and Object lacks stays out, so a value the
			// writer dropped does not come back.
			if (std::find(Known.begin(), Known.end(), Pair.Key) == Known.end())
			{
				Object.Add(Pair.Key, Pair.Value);
			}
			else if (const std::shared_ptr<FBFSchemaObject>* Written = Object.Find(Pair.Key); Written != nullptr && *Written != nullptr)
			{
				(*Written)->Id = Pair.Value->Id;
			}
		}
	}

	void KeepAssembly(BFSchema::productAssembly& Object, const BFSchema::productAssembly& Kept)
	{
		using P = EBFStructuralParameter;
		TakeFieldsNotWritten(Object, Kept, {"originalAssemblyId", "assemblyType", "perimeterPoints", "products", "properties"});
		// Precursors are paired by position up to the shorter list: with three written and two
		// kept, the third keeps the id it was written with.
		for (std::size_t Index = 0; Index < Object.Products.size() && Index < Kept.Products.size(); ++Index)
		{
			BFSchema::productPrecursor* Precursor = Object.Products[Index].get();
			const BFSchema::productPrecursor* KeptPrecursor = Kept.Products[Index].get();
			if (Precursor == nullptr || KeptPrecursor == nullptr)
			{
				continue;
			}
			Precursor->Id = KeptPrecursor->Id;
			TakeFieldsNotWritten(*Precursor, *KeptPrecursor, {"product", "defaultVariant", "ownerId", "precursorIndex", "role", "properties"});
			TakeEntries(Precursor->Properties, KeptPrecursor->Properties, {P::BracingPattern, P::Interval, P::IsContinuous, P::IsNotched, P::IsDouble});
		}
		for (const P Parameter : {P::NumPurlins, P::IsGravityStructure, P::IsLateralStructure, P::IsProgramPartition, P::IsFacadeWall})
		{
			const std::shared_ptr<FBFSchemaObject>* Written = Object.Properties.Find(Parameter);
			if (Written == nullptr || *Written == nullptr || Kept.Properties.Contains(Parameter))
			{
				continue;
			}
			const FBFSchemaObject& Entry = **Written;
			// NumPurlins written as 0, or a flag written as false, is removed when the kept map
			// has no such entry; a count of 4 or a true flag stays. FramingType is not in this
			// loop, so it stays as written.
			const bool bReadsAsAbsent = (Entry.GetTypeId() == BFSchema::properties::int_::StaticTypeId
											&& static_cast<const BFSchema::properties::int_&>(Entry).Value == 0)
				|| (Entry.GetTypeId() == BFSchema::properties::bool_::StaticTypeId && !static_cast<const BFSchema::properties::bool_&>(Entry).Value);
			if (bReadsAsAbsent)
			{
				Object.Properties.Remove(Parameter);
			}
		}
		TakeEntries(Object.Properties, Kept.Properties,
			{P::NumPurlins, P::IsGravityStructure, P::IsLateralStructure, P::IsProgramPartition, P::IsFacadeWall, P::FramingType});
	}
}
