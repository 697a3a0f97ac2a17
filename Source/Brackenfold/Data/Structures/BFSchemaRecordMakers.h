// BFSchema::Make*: new schema records of one type each, made by the schema's type factory, under
// the id the writer passes; every other field at its default.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

namespace BFSchema
{
// A new record of any schema type under the id.
template <typename SchemaType>
std::shared_ptr<SchemaType> MakeWithId(const FGuid& Id)
{
	std::shared_ptr<SchemaType> Object = SchemaType::Create();
	Object->Id = Id;
	return Object;
}

std::shared_ptr<productAssembly> MakeProductAssembly(const FGuid& Id);
std::shared_ptr<productInstance> MakeProductInstance(const FGuid& Id);
std::shared_ptr<productInstanceKey> MakeProductInstanceKey(const FGuid& Id);
std::shared_ptr<productPrecursor> MakeProductPrecursor(const FGuid& Id);
std::shared_ptr<selectionState> MakeSelectionState(const FGuid& Id);
std::shared_ptr<space> MakeSpace(const FGuid& Id);
std::shared_ptr<visibilityState> MakeVisibilityState(const FGuid& Id);
}
