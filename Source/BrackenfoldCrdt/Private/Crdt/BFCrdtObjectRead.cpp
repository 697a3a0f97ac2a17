/*
 * Reads a schema object out of a document map: the stored type name picks the object to create,
 * and a schema reader then visits its fields. Null is returned when there is nothing to read or
 * create. Field issues go to the report and don't withhold the object.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtObjectRead.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"

namespace BFSchema
{
	std::shared_ptr<FBFSchemaObject> ReadObjectFromCrdtMap(const CrdtBranch* Map, FBFSchemaReadReport* OutReport)
	{
		FBFCrdtTransaction Transaction(false);
		return ReadObjectFromCrdtMap(Map, Transaction, OutReport);
	}

	std::shared_ptr<FBFSchemaObject> ReadObjectFromCrdtMap(const CrdtBranch* Map, FBFCrdtTransaction& Transaction, FBFSchemaReadReport* OutReport)
	{
		// The first string stays empty, since these issues concern the map itself and no field in
		// it.
		const auto ReportRoot = [OutReport](EBFSchemaReadIssue Issue, const std::string& Detail)
		{
			if (OutReport != nullptr)
			{
				OutReport->Issues.push_back(FBFSchemaReadIssue{std::string(), Issue, Detail});
			}
		};
		if (Map == nullptr || !Transaction.IsValid())
		{
			ReportRoot(EBFSchemaReadIssue::NotAnObject, std::string());
			return nullptr;
		}
		const std::string StoredType = Transaction.ReadType(Map);
		std::shared_ptr<FBFSchemaObject> Object = CreateObjectByTypeName(StoredType);
		if (!Object)
		{
			// An empty name means no type was stored; any other name is one the factory couldn't
			// create.
			ReportRoot(StoredType.empty() ? EBFSchemaReadIssue::MissingType : EBFSchemaReadIssue::UnknownType, StoredType);
			return nullptr;
		}
		FBFCrdtSchemaReader Reader(Map, Transaction, OutReport);
		Object->VisitFields(Reader);
		return Transaction.TrackReadObject(Object);
	}
}
