/*
 * Creates schema records through the factory table and stamps them with the caller's id. Each
 * public function only fixes the record type for one shared template, which does the lookup, the
 * creation and the id. Callers of these functions can therefore work with the forward-declared
 * types alone.
 */
#include "Source/Brackenfold/Data/Structures/BFSchemaRecordMakers.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
namespace
{
template <typename RecordType>
std::shared_ptr<RecordType> MakeRecord(const FGuid& Id)
{
	// The cast is unchecked, so the table entry at StaticTypeId must create exactly this type, and
	// never null, as the id is written at once.
	std::shared_ptr<RecordType> Record = std::static_pointer_cast<RecordType>(GetSchemaTypeTable()[RecordType::StaticTypeId].Create());
	Record->Id = Id;
	return Record;
}
}

std::shared_ptr<productAssembly> MakeProductAssembly(const FGuid& Id)
{
	return MakeRecord<productAssembly>(Id);
}

std::shared_ptr<productInstance> MakeProductInstance(const FGuid& Id)
{
	return MakeRecord<productInstance>(Id);
}

std::shared_ptr<productInstanceKey> MakeProductInstanceKey(const FGuid& Id)
{
	return MakeRecord<productInstanceKey>(Id);
}

std::shared_ptr<productPrecursor> MakeProductPrecursor(const FGuid& Id)
{
	return MakeRecord<productPrecursor>(Id);
}

std::shared_ptr<selectionState> MakeSelectionState(const FGuid& Id)
{
	return MakeRecord<selectionState>(Id);
}

std::shared_ptr<space> MakeSpace(const FGuid& Id)
{
	return MakeRecord<space>(Id);
}

std::shared_ptr<visibilityState> MakeVisibilityState(const FGuid& Id)
{
	return MakeRecord<visibilityState>(Id);
}
}
