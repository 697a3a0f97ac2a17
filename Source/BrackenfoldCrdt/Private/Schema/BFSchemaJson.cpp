/*
 * Moves schema objects to and from JSON by handing a writer, a reader or an id regenerator to the
 * object's own VisitFields. Reading has two routes: ReadJsonInto fills an object the caller
 * already has, while ReadObjectFromJson picks the class from the stored type name and can return
 * null. Problems go to an optional report, and those about the root are recorded here.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaIdRegenerator.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
	namespace
	{
		// The empty path marks the root, which the report prints as "(root)". Without a report the
		// issue is dropped.
		void ReportRoot(FBFSchemaReadReport* OutReport, EBFSchemaReadIssue Issue, std::string_view Detail = {})
		{
			if (OutReport != nullptr)
			{
				OutReport->Issues.push_back(FBFSchemaReadIssue{std::string(), Issue, std::string(Detail)});
			}
		}
	}

	std::shared_ptr<FJsonObject> ToJsonObject(const std::shared_ptr<FBFSchemaObject>& Object)
	{
		FBFJsonSchemaWriter Writer;
		if (Object)
		{
			Object->VisitFields(Writer);
		}
		return Writer.GetJsonObject();
	}

	TMap<FGuid, FGuid> ReassignIds(const std::shared_ptr<FBFSchemaObject>& Object)
	{
		FBFSchemaIdRegenerator Regenerator;
		if (Object)
		{
			Object->VisitFields(Regenerator);
		}
		return Regenerator.Remap;
	}

	void ReadJsonInto(FBFSchemaObject& Object, const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport)
	{
		if (!Json)
		{
			// Nothing to read: the object keeps its construction defaults, nested objects included.
			ReportRoot(OutReport, EBFSchemaReadIssue::NotAnObject);
			return;
		}
		const std::string StoredType = FBFJsonSchemaReader::StoredTypeName(*Json);
		if (StoredType.empty())
		{
			ReportRoot(OutReport, EBFSchemaReadIssue::MissingType);
		}
		else if (!FStringUtils::Equals(StoredType, Object.GetTypeName(), ESearchCase::IgnoreCase))
		{
			// A type mismatch is only reported: the fields are read all the same, into the class
			// the caller chose.
			ReportRoot(OutReport, EBFSchemaReadIssue::UnexpectedType, StoredType);
		}
		FBFJsonSchemaReader Reader(Json, OutReport);
		Object.VisitFields(Reader);
	}

	std::shared_ptr<FBFSchemaObject> ReadObjectFromJson(const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport)
	{
		if (!Json)
		{
			ReportRoot(OutReport, EBFSchemaReadIssue::NotAnObject);
			return nullptr;
		}
		const std::string StoredType = FBFJsonSchemaReader::StoredTypeName(*Json);
		std::shared_ptr<FBFSchemaObject> Object = CreateObjectByTypeName(StoredType);
		if (!Object)
		{
			// No stored name counts as MissingType with an empty detail; a name the factory cannot
			// match counts as UnknownType, with that name as the detail.
			ReportRoot(OutReport, StoredType.empty() ? EBFSchemaReadIssue::MissingType : EBFSchemaReadIssue::UnknownType,
				StoredType);
			return nullptr;
		}
		FBFJsonSchemaReader Reader(Json, OutReport);
		Object->VisitFields(Reader);
		return Object;
	}

	std::shared_ptr<polyline> polyline::FromJsonObject(const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport)
	{
		return ReadObjectFromJsonAs<polyline>(Json, OutReport);
	}

	std::shared_ptr<selectionKey> selectionKey::FromJsonObject(
		const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport)
	{
		return ReadObjectFromJsonAs<selectionKey>(Json, OutReport);
	}
}
