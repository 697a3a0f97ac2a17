#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtRecordReport.h"

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
	// The records the application takes from the page.
	constexpr std::array<std::string_view, 13> MirroredTypes = {"project", "building", "level", "keyPlan", "polyline", "node",
		"designOption", "designCanvas", "buildingPlacement", "sitePlacement", "site", "transform", "productAssembly"};

	// The innermost record the schema knows is one the application takes: the record itself, or for
	// a record of unknown type the one it lies in. Nothing below the library is the application's.
	bool LiesInAMirroredRecord(const FBFCrdtRecordIssue& Issue)
	{
		const std::vector<std::string>& Types = Issue.EnclosingTypes;
		if (std::find(Types.begin(), Types.end(), "library") != Types.end())
		{
			return false;
		}
		for (const std::string& TypeName : Types)
		{
			if (BFSchema::CreateObjectByTypeName(TypeName) != nullptr)
			{
				return std::find(MirroredTypes.begin(), MirroredTypes.end(), TypeName) != MirroredTypes.end();
			}
		}
		return false;
	}
}

EBFIncomingIssue FBFCrdtRecordIssue::Classify() const
{
	if (!LiesInAMirroredRecord(*this))
	{
		return EBFIncomingIssue::Ignored;
	}
	switch (Issue.Kind)
	{
	case EBFSchemaReadIssue::MissingField:
		// Any other missing field takes its default.
		return bRequired ? EBFIncomingIssue::Refused : EBFIncomingIssue::Ignored;
	case EBFSchemaReadIssue::NumberOutOfRange:
		return bClamped ? EBFIncomingIssue::Clamped : EBFIncomingIssue::Refused;
	default:
		return EBFIncomingIssue::Refused;
	}
}

bool FBFCrdtRecordIssue::LiesIn(const FGuid& Record) const
{
	return std::find(Enclosing.begin(), Enclosing.end(), Record) != Enclosing.end();
}

std::string FBFCrdtRecordIssue::FormatLine() const
{
	std::string Line =
		Classify() == EBFIncomingIssue::Clamped ? "BrackenfoldCrdt: clamped from the page: " : "BrackenfoldCrdt: refused from the page: ";
	Line += RecordType.empty() ? std::string("record without a type") : RecordType;
	Line += ' ';
	Line += RecordId.ToString();
	Line += ": ";
	Line += Field.empty() ? std::string("(record)") : Field;
	Line += ": ";
	Line += LexToString(Issue.Kind);
	if (!Issue.Detail.empty())
	{
		Line += " (";
		Line += Issue.Detail;
		Line += ")";
	}
	return Line;
}
