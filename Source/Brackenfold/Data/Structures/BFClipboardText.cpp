/*
 * Turns clipboard content into one JSON text and back. Writing is a straight conversion of each
 * schema object, while reading is a chain of tests that stops at the first refusal: size, JSON
 * syntax, schema version, owner, the two arrays, then each entry. Lines are parsed apart, possibly
 * in parallel, and judged afterwards in order on one thread; selection keys follow only when every
 * line passed. A refusal among the entries can come after some were already stored, so the reader
 * empties the output again before it returns.
 */
#include "Source/Brackenfold/Data/Structures/BFClipboardText.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonRelease.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <cmath>

namespace
{
template <typename SchemaType>
FJsonValueArrayType WriteArray(const std::vector<std::shared_ptr<SchemaType>>& Objects)
{
	FJsonValueArrayType Array;
	Array.reserve(Objects.size());
	for (const std::shared_ptr<SchemaType>& Object : Objects)
	{
		Array.push_back(std::make_shared<FJsonValueObject>(BFSchema::ToJsonObject(Object)));
	}
	return Array;
}

bool IsFinite(const FVector2D& Point)
{
	return std::isfinite(Point.X) && std::isfinite(Point.Y);
}

// The entry as an object of the schema type, or the reason it is none.
template <typename SchemaType>
std::shared_ptr<SchemaType> ReadEntry(const std::shared_ptr<FJsonValue>& Entry, FBFSchemaReadReport& OutReport, std::string& OutRefusal)
{
	// Three things are refused with the same words: a missing entry, a JSON value of another kind
	// such as a number, and an object value that yields a null object.
	std::shared_ptr<FJsonObject> Json;
	if (Entry == nullptr || !Entry->TryGetObject(Json) || Json == nullptr)
	{
		OutRefusal = "an entry that is no object among the " + std::string(SchemaType::StaticTypeName) + " entries";
		return nullptr;
	}
	std::shared_ptr<SchemaType> Object = SchemaType::FromJsonObject(Json, &OutReport);
	// The schema reader can hand back an object even for a foreign or untyped entry, so the report
	// decides here, not the pointer.
	if (OutReport.Contains(EBFSchemaReadIssue::UnexpectedType, std::string()) || OutReport.Contains(EBFSchemaReadIssue::MissingType, std::string()))
	{
		OutRefusal = "an entry that is no " + std::string(SchemaType::StaticTypeName);
		return nullptr;
	}
	return Object;
}

// The number of entries of the line's "nodes" array as the text holds it.
int64 CountNodeEntries(const std::shared_ptr<FJsonValue>& Entry)
{
	// Counts the raw array, before the schema reader has judged its elements, so CheckLine can
	// notice elements that did not become nodes. A line without a "nodes" array counts as 0.
	std::shared_ptr<FJsonObject> Json;
	const FJsonValueArrayType* Nodes = nullptr;
	return Entry->TryGetObject(Json) && Json != nullptr && Json->TryGetArrayField("nodes", Nodes) ? static_cast<int64>(Nodes->size()) : 0;
}

// Why the line cannot be pasted, or empty.
std::string CheckLine(const BFSchema::polyline& Line, const FBFSchemaReadReport& Report, int64 NodeEntries, int64& InOutNodes)
{
	for (const FBFSchemaReadIssue& Issue : Report.Issues)
	{
		if (Issue.Path == "role")
		{
			return "a line of unknown role" + (Issue.Detail.empty() ? std::string() : " (" + Issue.Detail + ")");
		}
	}
	// The running total spans all lines of the text. Lines of 600,000 and 400,000 entries just fit
	// the limit of 1,000,000; one entry more in a third line refuses the whole paste.
	InOutNodes += NodeEntries;
	if (InOutNodes > BFClipboardText::MaxNodes)
	{
		return "more than " + std::to_string(BFClipboardText::MaxNodes) + " nodes";
	}
	// With 3 entries in the text but only 2 nodes in the line, the line would be pasted with a
	// changed shape, so it is refused instead.
	if (static_cast<int64>(Line.Nodes.size()) != NodeEntries)
	{
		return "a node entry that is no node";
	}
	for (const std::shared_ptr<BFSchema::node>& Node : Line.Nodes)
	{
		if (Node == nullptr || !IsFinite(Node->Coords))
		{
			return "a node without finite coordinates";
		}
	}
	if (!IsFinite(Line.PointHeading))
	{
		return "a heading that is not finite";
	}
	return std::string();
}

// One entry of the lines read on its own: the line, or why it is none.
struct FReadLine
{
	// Each slot owns its report and refusal, so entries parsed at the same time share no output.
	// NodeEntries stays 0 when Line is null.
	std::shared_ptr<BFSchema::polyline> Line;
	FBFSchemaReadReport Report;
	std::string Refusal;
	int64 NodeEntries = 0;
};

bool ReadLines(const FJsonValueArrayType& Entries, FBFClipboardContent& OutContent, std::string& OutRefusal)
{
	// The entries are read apart, many side by side; the checks then run in the text's order, so the
	// first entry that does not fit gives the refusal.
	std::vector<FReadLine> Read(Entries.size());
	// Runs on several threads at once for long arrays. It may write only to the slot of its own
	// index; the vector has its final size beforehand and must not grow while reads are running.
	const auto ReadOne = [&](int32 Index) {
		FReadLine& Entry = Read[static_cast<std::size_t>(Index)];
		Entry.Line = ReadEntry<BFSchema::polyline>(Entries[static_cast<std::size_t>(Index)], Entry.Report, Entry.Refusal);
		if (Entry.Line != nullptr)
		{
			Entry.NodeEntries = CountNodeEntries(Entries[static_cast<std::size_t>(Index)]);
		}
	};
	constexpr std::size_t ReadSideBySideFrom = 64;
	// The narrowing to int32 holds because Read caps the text at 64 MiB, far fewer bytes than
	// int32 can count, and every entry takes at least one byte.
	const int32 NumEntries = static_cast<int32>(Entries.size());
	// An array of 63 entries is read in the plain loop, one of 64 goes to ParallelFor. Both paths
	// fill the same slots, so the result does not depend on the choice.
	if (Entries.size() >= ReadSideBySideFrom)
	{
		ParallelFor("ParallelFor Task", NumEntries, 8, ReadOne);
	}
	else
	{
		for (int32 Index = 0; Index < NumEntries; ++Index)
		{
			ReadOne(Index);
		}
	}
	int64 Nodes = 0;
	OutContent.Polylines.reserve(Read.size());
	for (FReadLine& Entry : Read)
	{
		if (Entry.Line == nullptr)
		{
			OutRefusal = std::move(Entry.Refusal);
			return false;
		}
		// An empty answer means the line fits. Nodes is carried from line to line, which is why
		// this loop has to stay sequential.
		OutRefusal = CheckLine(*Entry.Line, Entry.Report, Entry.NodeEntries, Nodes);
		if (!OutRefusal.empty())
		{
			return false;
		}
		OutContent.Polylines.push_back(std::move(Entry.Line));
	}
	return true;
}

// Keys get only the type test of ReadEntry. They are not compared with the lines read before, and
// repeated keys are kept in the text's order.
bool ReadSelection(const FJsonValueArrayType& Entries, FBFClipboardContent& OutContent, std::string& OutRefusal)
{
	for (const std::shared_ptr<FJsonValue>& Entry : Entries)
	{
		FBFSchemaReadReport Report;
		std::shared_ptr<BFSchema::selectionKey> Key = ReadEntry<BFSchema::selectionKey>(Entry, Report, OutRefusal);
		if (Key == nullptr)
		{
			return false;
		}
		OutContent.Selection.push_back(std::move(Key));
	}
	return true;
}
}

namespace BFClipboardText
{
	std::string Write(const FBFClipboardContent& Content)
	{
		auto Root = std::make_shared<FJsonObject>();
		Root->SetStringField("schemaVersion", std::string(BFSchema::SchemaVersion));
		Root->SetStringField("owner", Content.Owner.ToString(EGuidFormats::Digits));
		Root->SetArrayField("selection", WriteArray(Content.Selection));
		Root->SetArrayField("copiedLines", WriteArray(Content.Polylines));
		std::string Text;
		FJsonSerializer::Serialize(Root, Text);
		return Text;
	}

	bool Read(std::string_view Text, FBFClipboardContent& OutContent, std::string& OutRefusal)
	{
		// Old content is dropped first, so an early refusal leaves none of the caller's former
		// lines or keys behind.
		OutContent = FBFClipboardContent();
		// Tested before parsing, so an oversized text costs no JSON tree. Exactly 67,108,864 bytes
		// still pass.
		if (Text.size() > MaxTextBytes)
		{
			OutRefusal = "a text of more than 64 MiB";
			return false;
		}
		std::shared_ptr<FJsonObject> Root;
		if (!FJsonSerializer::Deserialize(Text, Root) || Root == nullptr)
		{
			OutRefusal = "no JSON object";
			return false;
		}
		std::string Version;
		if (!Root->TryGetStringField("schemaVersion", Version)
			|| !FStringUtils::Equals(Version, BFSchema::SchemaVersion, ESearchCase::IgnoreCase))
		{
			OutRefusal = "another schema version";
			return false;
		}
		std::string OwnerText;
		if (!Root->TryGetStringField("owner", OwnerText) || !FGuid::Parse(OwnerText, OutContent.Owner))
		{
			OutRefusal = "no owner GUID";
			return false;
		}
		const FJsonValueArrayType* Lines = nullptr;
		const FJsonValueArrayType* Selection = nullptr;
		if (!Root->TryGetArrayField("copiedLines", Lines) || !Root->TryGetArrayField("selection", Selection))
		{
			OutContent = FBFClipboardContent();
			OutRefusal = "no \"copiedLines\" or \"selection\" array";
			return false;
		}
		const bool bRead = ReadLines(*Lines, OutContent, OutRefusal) && ReadSelection(*Selection, OutContent, OutRefusal);
		// Lines and Selection point into the tree under Root, so it may be released only after
		// both readers are done. This happens before the result is looked at, so a refused text
		// takes the same way out.
		ReleaseJsonTree(std::move(Root));
		if (!bRead)
		{
			OutContent = FBFClipboardContent();
			return false;
		}
		// With empty arrays nothing above writes to OutRefusal, so a reason left from an earlier
		// call would otherwise survive a success.
		OutRefusal.clear();
		return true;
	}
}
