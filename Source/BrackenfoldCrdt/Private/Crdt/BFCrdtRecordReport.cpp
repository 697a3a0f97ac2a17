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
		// A changed record of no known type, read on its own: the page made it so.
		return true;
	}
}

namespace
{
	// The fields of mirrored records that hold the page's own data, which the application reads but
	// never writes back.
	struct FPageOwnedField
	{
		std::string_view TypeName;
		std::string_view Key;
	};
	constexpr FPageOwnedField PageOwnedFields[] = {
		{"project", "assets"},
		{"project", "library"},
		{"project", "metrics"},
		{"project", "projectDetails"},
		{"building", "gravitySolverSettings"},
		{"keyPlan", "underlayImage"},
		{"site", "siteImage"},
	};

	bool LiesInAPageOwnedField(const FBFCrdtRecordIssue& Issue)
	{
		const std::string_view Field = Issue.Field;
		return std::any_of(std::begin(PageOwnedFields), std::end(PageOwnedFields),
			[&](const FPageOwnedField& Owned)
			{
				return Issue.RecordType == Owned.TypeName && Field.substr(0, Owned.Key.size()) == Owned.Key
					&& (Field.size() == Owned.Key.size() || Field[Owned.Key.size()] == '.' || Field[Owned.Key.size()] == '[');
			});
	}
}

EBFIncomingIssue FBFCrdtRecordIssue::Classify() const
{
	if (!LiesInAMirroredRecord(*this) || LiesInAPageOwnedField(*this))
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

namespace
{
	// The records an applier takes whole or leaves out whole.
	constexpr std::array<std::string_view, 9> WholeRecordTypes = {
		"project", "building", "level", "keyPlan", "polyline", "designOption", "buildingPlacement", "sitePlacement", "site"};
}

std::size_t FBFCrdtRecordIssue::RefusedRecordIndex() const
{
	for (std::size_t Index = 0; Index < EnclosingTypes.size(); ++Index)
	{
		const std::string& TypeName = EnclosingTypes[Index];
		if (std::find(WholeRecordTypes.begin(), WholeRecordTypes.end(), TypeName) != WholeRecordTypes.end()
			|| BFSchema::CreateObjectByTypeName(TypeName) == nullptr)
		{
			return Index;
		}
	}
	return Enclosing.empty() ? 0 : Enclosing.size() - 1;
}

std::string FBFCrdtRecordIssue::FormatLine(std::string_view Source) const
{
	std::string Line = Classify() == EBFIncomingIssue::Clamped ? "BrackenfoldCrdt: clamped from " : "BrackenfoldCrdt: refused from ";
	Line += Source;
	Line += ": ";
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
