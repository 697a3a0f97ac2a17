/*
 * Turns read issues into text and answers whether a report holds a given one. AppendSchemaReadPath
 * grows a dotted path in place, and ToString prints one line for each issue from its path, kind
 * and detail.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaReadReport.h"

#include <algorithm>

const char* LexToString(EBFSchemaReadIssue Issue)
{
	switch (Issue)
	{
	case EBFSchemaReadIssue::MissingField: return "missing field";
	case EBFSchemaReadIssue::WrongKind: return "wrong kind";
	case EBFSchemaReadIssue::WrongLength: return "wrong length";
	case EBFSchemaReadIssue::InvalidGuid: return "invalid GUID";
	case EBFSchemaReadIssue::UnknownEnumValue: return "unknown enumeration value";
	case EBFSchemaReadIssue::NumberOutOfRange: return "number out of range";
	case EBFSchemaReadIssue::MissingType: return "missing type";
	case EBFSchemaReadIssue::UnknownType: return "unknown type";
	case EBFSchemaReadIssue::UnexpectedType: return "unexpected type";
	case EBFSchemaReadIssue::UnknownParameter: return "unknown parameter";
	case EBFSchemaReadIssue::CycleById: return "cycle by id";
	case EBFSchemaReadIssue::CycleByReference: return "cycle by reference";
	case EBFSchemaReadIssue::TooDeep: return "too deep";
	case EBFSchemaReadIssue::NotAnObject: return "not an object";
	}
	// Reached by a value outside the listed cases, since the switch has no default.
	return "unknown issue";
}

void AppendSchemaReadPath(std::string& Path, std::string_view Name, int32 Index, std::string_view Key)
{
	// On the path "a", name "b" with index 2 and key "k" gives "a.b[2].k". The dot before a name
	// is left out when the path is empty, while a key gets its dot regardless. INDEX_NONE and
	// empty strings add nothing.
	if (!Name.empty())
	{
		if (!Path.empty())
		{
			Path += '.';
		}
		Path += Name;
	}
	if (Index != INDEX_NONE)
	{
		Path += '[' + std::to_string(Index) + ']';
	}
	if (!Key.empty())
	{
		Path += '.';
		Path += Key;
	}
}

bool FBFSchemaReadReport::Contains(EBFSchemaReadIssue Kind) const
{
	return std::any_of(Issues.begin(), Issues.end(), [Kind](const FBFSchemaReadIssue& Issue) { return Issue.Kind == Kind; });
}

bool FBFSchemaReadReport::Contains(EBFSchemaReadIssue Kind, const std::string& Path) const
{
	// The path must match exactly, case included; an issue at the root is found with an empty
	// path.
	return std::any_of(Issues.begin(), Issues.end(),
		[&](const FBFSchemaReadIssue& Issue) { return Issue.Kind == Kind && Issue.Path == Path; });
}

std::string FBFSchemaReadReport::ToString() const
{
	std::string Text;
	for (const FBFSchemaReadIssue& Issue : Issues)
	{
		Text += Issue.Path.empty() ? std::string("(root)") : Issue.Path;
		Text += ": ";
		Text += LexToString(Issue.Kind);
		if (!Issue.Detail.empty())
		{
			Text += " (";
			Text += Issue.Detail;
			Text += ")";
		}
		Text += "\n";
	}
	return Text;
}
