// Writing a record back with what the native model does not hold: the fields a writer does not
// write, and the entries of a parameter map it does not know, are taken from the record as it was
// read, so the document gets them back unchanged.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>

namespace BFKeptFields
{
	// Every field of the type but those keyed in Written is copied from Kept into Object.
	template <typename SchemaType>
	void TakeFieldsNotWritten(SchemaType& Object, const SchemaType& Kept, std::initializer_list<std::string_view> Written)
	{
		std::apply(
			[&](const auto&... Field) {
				((std::find(Written.begin(), Written.end(), Field.Key) == Written.end() ? void(Object.*(Field.Member) = Kept.*(Field.Member))
																						  : void()),
					...);
			},
			SchemaType::Fields());
	}

	// The kept entries whose parameter is not among Known join Object's; an entry written for a
	// parameter the kept map has takes the kept entry's id.
	void TakeEntries(FBFSchemaParameterMap& Object, const FBFSchemaParameterMap& Kept, std::initializer_list<EBFStructuralParameter> Known);

	// The assembly written for a bay, over the record of the same assembly as it was read: the name,
	// category, labels, provider, images and stamp of the record, its precursors' ids, names and
	// dimensionality, and the ids of its parameter entries. A flag or count the record was read
	// without stays out while the assembly holds the value its absence reads as.
	void KeepAssembly(BFSchema::productAssembly& Object, const BFSchema::productAssembly& Kept);
}
