/*
 * Fills schema objects from a CRDT document. An object's VisitFields calls a Visit method for each
 * field; the method looks the name up in the reader's map, converts the stored value and writes it
 * to the member passed by reference. Nested records go through ReadNested, which creates the
 * object from its type name and runs a child reader over its map. A value that does not fit does
 * not stop the read: Report adds an entry to whichever of the two optional reports is set, and the
 * next field follows. Paths and enclosing records come from the parent pointers, so a parent
 * reader must outlive its children.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaReader.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonValue.h"
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtRecordReport.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace BFCrdtCalls;

namespace
{
	using FIssue = std::optional<EBFSchemaReadIssue>;

	bool TypeNamesEqual(std::string_view A, std::string_view B)
	{
		return FStringUtils::Equals(A, B, ESearchCase::IgnoreCase);
	}

	FIssue ReadInt(const CrdtOutput& Stored, int32& Out)
	{
		const std::optional<double> Number = ReadNumber(&Stored);
		if (!Number)
		{
			return EBFSchemaReadIssue::WrongKind;
		}
		// Assigned before the range test, so an out-of-range number hands the caller a converted
		// value together with the issue.
		Out = FJsonValue::TruncateToInteger<int32>(*Number);
		// The range is tested in negated form so that NaN, which fails both comparisons, is
		// reported as well. The bounds are exclusive and lie one past the int32 limits because the
		// fraction is dropped: 2147483647.9 still fits as 2147483647, while 2147483648.0 does not.
		if (!(*Number > -2147483649.0 && *Number < 2147483648.0))
		{
			return EBFSchemaReadIssue::NumberOutOfRange;
		}
		return std::nullopt;
	}

	FIssue ReadFloat(const CrdtOutput& Stored, float& Out)
	{
		const std::optional<double> Number = ReadNumber(&Stored);
		if (!Number)
		{
			return EBFSchemaReadIssue::WrongKind;
		}
		constexpr double Largest = std::numeric_limits<float>::max();
		// Negated for NaN, as in ReadInt. The clamp comes before the cast because converting a
		// double beyond float's range is undefined: 1e39 becomes the largest float, negative
		// infinity the lowest, and NaN, which has no nearest value, becomes 0.
		if (!(*Number >= -Largest && *Number <= Largest))
		{
			Out = std::isnan(*Number) ? 0.0f : static_cast<float>(std::clamp(*Number, -Largest, Largest));
			return EBFSchemaReadIssue::NumberOutOfRange;
		}
		Out = static_cast<float>(*Number);
		return std::nullopt;
	}

	FIssue ReadBoolValue(const CrdtOutput& Stored, bool& Out)
	{
		const std::optional<bool> Flag = ReadBool(&Stored);
		if (!Flag)
		{
			return EBFSchemaReadIssue::WrongKind;
		}
		Out = *Flag;
		return std::nullopt;
	}

	FIssue ReadStringValue(const CrdtOutput& Stored, std::string& Out)
	{
		std::optional<std::string> Text = ReadString(&Stored);
		if (!Text)
		{
			return EBFSchemaReadIssue::WrongKind;
		}
		Out = std::move(*Text);
		return std::nullopt;
	}

	// Out keeps its value when the text is no GUID.
	FIssue ReadGuid(const CrdtOutput& Stored, FGuid& Out)
	{
		const std::optional<std::string> Text = ReadString(&Stored);
		if (!Text)
		{
			return EBFSchemaReadIssue::WrongKind;
		}
		FGuid Parsed;
		if (!FGuid::Parse(*Text, Parsed))
		{
			return EBFSchemaReadIssue::InvalidGuid;
		}
		Out = Parsed;
		return std::nullopt;
	}

	// An array of exactly Count numbers.
	template <std::size_t Count>
	FIssue ReadComponents(const CrdtOutput& Stored, const CrdtTxn* Txn, double (&Out)[Count])
	{
		const CrdtBranch* Array = ReadArray(&Stored);
		if (Array == nullptr)
		{
			return EBFSchemaReadIssue::WrongKind;
		}
		// The length is checked before any element is read, so a vector of three numbers is never
		// taken for a quaternion or cut down to two components.
		if (crdt_array_len(Array) != Count)
		{
			return EBFSchemaReadIssue::WrongLength;
		}
		FIssue Issue;
		std::size_t Index = 0;
		ForEachElement(Array, Txn,
			[&](const CrdtOutput& Element)
			{
				float Component = 0.0f;
				// The Index test keeps writes inside Out whatever number of elements the iteration
				// delivers. Reading goes on after an unfit component, but only the first issue is
				// kept, so a vector yields at most one report.
				const FIssue ElementIssue = Index < Count ? ReadFloat(Element, Component) : FIssue();
				if (ElementIssue && !Issue)
				{
					Issue = ElementIssue;
				}
				if (Index < Count)
				{
					Out[Index++] = Component;
				}
			});
		return Issue;
	}

	// The three overloads assign Out only when all components were read without an issue. A single
	// bad component thus leaves the whole vector as it was, instead of mixing old and new numbers.
	FIssue ReadVectorValue(const CrdtOutput& Stored, const CrdtTxn* Txn, FVector2D& Out)
	{
		double C[2];
		const FIssue Issue = ReadComponents(Stored, Txn, C);
		if (!Issue)
		{
			Out = FVector2D(C[0], C[1]);
		}
		return Issue;
	}

	FIssue ReadVectorValue(const CrdtOutput& Stored, const CrdtTxn* Txn, FVector& Out)
	{
		double C[3];
		const FIssue Issue = ReadComponents(Stored, Txn, C);
		if (!Issue)
		{
			Out = FVector(C[0], C[1], C[2]);
		}
		return Issue;
	}

	// Components are taken in the order the writer stores them: X, Y, Z, W.
	FIssue ReadVectorValue(const CrdtOutput& Stored, const CrdtTxn* Txn, FQuat& Out)
	{
		double C[4];
		const FIssue Issue = ReadComponents(Stored, Txn, C);
		if (!Issue)
		{
			Out = FQuat(C[0], C[1], C[2], C[3]);
		}
		return Issue;
	}

	// One map entry, collected so that nested records can be read after the iteration has
	// finished. The key is an owned copy, as the callback only receives a view of it.
	struct FEntry
	{
		std::string Key;
		const CrdtBranch* Map = nullptr;
	};

	// Every entry of Map; Map is null for a value that is no map.
	std::vector<FEntry> Entries(const CrdtBranch* Map, const CrdtTxn* Txn)
	{
		std::vector<FEntry> Out;
		ForEachEntry(Map, Txn,
			[&](std::string_view Key, const CrdtOutput& Value) { Out.push_back(FEntry{std::string(Key), ReadMap(&Value)}); });
		return Out;
	}
}

// With an invalid transaction the given map is dropped for null, so no later lookup is made on
// InMap.
FBFCrdtSchemaReader::FBFCrdtSchemaReader(const CrdtBranch* InMap, FBFCrdtTransaction& InTransaction, FBFSchemaReadReport* OutReport)
	: Map(InTransaction.IsValid() ? InMap : nullptr), Transaction(InTransaction), ReadReport(OutReport)
{
}

// A child shares its parent's transaction and both reports, so issues from all depths end up in
// the same lists in the order they were found. The record is not inherited; ReadNested sets it
// afterwards.
FBFCrdtSchemaReader::FBFCrdtSchemaReader(const CrdtBranch* InMap, const FBFCrdtSchemaReader& InParent, FPlace InPlace)
	: Map(InMap), Transaction(InParent.Transaction), ReadReport(InParent.ReadReport), Parent(&InParent), Place(InPlace),
	  Depth(InParent.Depth + 1), RecordReport(InParent.RecordReport)
{
}

// Recurses to the root before adding its own place, so the steps come out from the outermost to
// the innermost. The root adds nothing, because it has no place in a parent.
void FBFCrdtSchemaReader::AppendPath(std::string& Out) const
{
	if (Parent != nullptr)
	{
		Parent->AppendPath(Out);
		AppendSchemaReadPath(Out, Place.Name, Place.Index, Place.Key);
	}
}

namespace
{
	// The fields without which a record cannot stand for what it is.
	struct FRequiredField
	{
		std::string_view TypeName;
		std::string_view Field;
	};
	// Compared with GetTypeName by plain equality, so the case must match, unlike in
	// TypeNamesEqual. A type may have several rows, since the search does not stop at the first
	// match.
	constexpr FRequiredField RequiredFields[] = {
		{"building", "levels"},
		{"level", "keyPlan"},
		{"polyline", "nodes"},
		{"node", "coords"},
	};
}

// Gives the root reader the record its own map stands for. Call it before VisitFields: children
// copy the report pointer when they are constructed, and issues found earlier would lack this
// record. Neither pointer is owned, so both must stay valid during the read.
void FBFCrdtSchemaReader::SetRecordReport(FBFCrdtRecordReport* OutRecordReport, const FBFSchemaObject* InRecord)
{
	RecordReport = OutRecordReport;
	Record = InRecord;
}

void FBFCrdtSchemaReader::Report(FPlace Where, EBFSchemaReadIssue Issue, std::string_view Detail) const
{
	// Without a report to fill, the path and strings are not built at all.
	if (ReadReport == nullptr && RecordReport == nullptr)
	{
		return;
	}
	FBFSchemaReadIssue Entry;
	AppendPath(Entry.Path);
	AppendSchemaReadPath(Entry.Path, Where.Name, Where.Index, Where.Key);
	Entry.Kind = Issue;
	Entry.Detail = std::string(Detail);
	if (RecordReport != nullptr)
	{
		FBFCrdtRecordIssue Told;
		// A copy, because Entry itself is moved into the read report at the end.
		Told.Issue = Entry;
		// The field's path inside the innermost record, and the records around it.
		std::vector<const FBFCrdtSchemaReader*> Chain;
		// Walks from this reader out to the root. Chain holds the readers passed so far, this one
		// first. Readers without a record add a step to the chain but no enclosing entry.
		for (const FBFCrdtSchemaReader* Reader = this; Reader != nullptr; Reader = Reader->Parent)
		{
			Chain.push_back(Reader);
			if (Reader->Record == nullptr)
			{
				continue;
			}
			// Enclosing is still empty only at the first record met, which is the innermost one;
			// it gives the issue its type, id and field path.
			if (Told.Enclosing.empty())
			{
				Told.RecordType = Reader->Record->GetTypeName();
				Told.RecordId = Reader->Record->GetId();
				// The last reader in Chain is the record's own, and its place says where the
				// record sits in its parent. It is skipped so that Field starts inside the record;
				// the remaining steps follow from the outside in, and Where comes last.
				for (auto Step = Chain.rbegin() + 1; Step != Chain.rend(); ++Step)
				{
					AppendSchemaReadPath(Told.Field, (*Step)->Place.Name, (*Step)->Place.Index, (*Step)->Place.Key);
				}
				AppendSchemaReadPath(Told.Field, Where.Name, Where.Index, Where.Key);
			}
			// Both lists run from the innermost record outwards and are filled in step, so equal
			// indices describe the same record.
			Told.Enclosing.push_back(Reader->Record->GetId());
			Told.EnclosingTypes.push_back(Reader->Record->GetTypeName());
		}
		RecordReport->Issues.push_back(std::move(Told));
	}
	if (ReadReport != nullptr)
	{
		ReadReport->Issues.push_back(std::move(Entry));
	}
}

// Must directly follow the Report call it belongs to, as it changes the newest entry. The kind is
// tested because callers ask for the mark per field type: a text stored in an int field gives
// WrongKind here, and nothing was clamped then.
void FBFCrdtSchemaReader::MarkLastClamped() const
{
	if (RecordReport != nullptr && !RecordReport->Issues.empty()
		&& RecordReport->Issues.back().Issue.Kind == EBFSchemaReadIssue::NumberOutOfRange)
	{
		RecordReport->Issues.back().bClamped = true;
	}
}

// Used for a record whose object could not be created. No child reader exists for it, so Report
// puts the issue on the record around it, and the entry is then rewritten to name the unread
// record itself.
void FBFCrdtSchemaReader::ReportUnreadRecord(FPlace Where, const CrdtBranch* ObjectMap, EBFSchemaReadIssue Issue, std::string_view TypeName) const
{
	Report(Where, Issue, TypeName);
	if (RecordReport == nullptr)
	{
		return;
	}
	// Report has just appended this entry, since RecordReport is not null at this point.
	FBFCrdtRecordIssue& Told = RecordReport->Issues.back();
	Told.RecordType = std::string(TypeName);
	Told.RecordId = Transaction.ReadId(ObjectMap);
	Told.Field = "_type";
	// Inserted in front to keep the innermost record first: for an unread record in a level of a
	// building, level, building becomes unread, level, building.
	Told.Enclosing.insert(Told.Enclosing.begin(), Told.RecordId);
	Told.EnclosingTypes.insert(Told.EnclosingTypes.begin(), Told.RecordType);
}

// Runs on the record's own reader, since HasField looks in its map. It asks for the key itself
// because some visits, such as VisitObjectArray, take an absent field as empty without reporting
// it.
void FBFCrdtSchemaReader::ReportMissingRequiredFields(const FBFSchemaObject& Read) const
{
	if (RecordReport == nullptr)
	{
		return;
	}
	const std::string TypeName = Read.GetTypeName();
	for (const FRequiredField& Required : RequiredFields)
	{
		if (TypeName == Required.TypeName && !HasField(Required.Field))
		{
			Report(FPlace{Required.Field}, EBFSchemaReadIssue::MissingField);
			// Marks the entry that the Report call above has just appended.
			RecordReport->Issues.back().bRequired = true;
		}
	}
}

void FBFCrdtSchemaReader::ReportReadIssue(std::string_view Name, EBFSchemaReadIssue Issue, std::string_view Detail)
{
	Report(FPlace{Name}, Issue, Detail);
}

// Tests presence alone: a stored null or a value of the wrong kind counts as present.
bool FBFCrdtSchemaReader::HasField(std::string_view Name) const
{
	return MapGet(Map, Transaction.Get(), Name) != nullptr;
}

// Returns null when the record cannot be read, after reporting why; callers then leave it out or
// keep what they had. Otherwise the object is returned even if some of its fields were unfit.
std::shared_ptr<FBFSchemaObject> FBFCrdtSchemaReader::ReadNested(FPlace Where, const CrdtBranch* ObjectMap, std::string_view TypeName)
{
	// The child would get Depth + 1, so the deepest reader allowed has depth MaxObjectDepth - 1.
	// This bounds the recursion on deeply nested data.
	if (Depth + 1 >= MaxObjectDepth)
	{
		Report(Where, EBFSchemaReadIssue::TooDeep);
		return nullptr;
	}
	std::shared_ptr<FBFSchemaObject> Read = BFSchema::CreateObjectByTypeName(TypeName);
	if (!Read)
	{
		// An empty name means the record stored no usable type; any other name is one the factory
		// did not create an object for.
		ReportUnreadRecord(Where, ObjectMap, TypeName.empty() ? EBFSchemaReadIssue::MissingType : EBFSchemaReadIssue::UnknownType, TypeName);
		return nullptr;
	}
	// Done before the fields are visited, so an enclosing object is tracked ahead of the objects
	// nested in it.
	Transaction.TrackReadObject(Read);
	FBFCrdtSchemaReader Nested(ObjectMap, *this, Where);
	// Set before VisitFields so that issues in the fields are put down to this record. The raw
	// pointer is valid because Nested ends before Read is returned.
	Nested.Record = Read.get();
	Read->VisitFields(Nested);
	Nested.ReportMissingRequiredFields(*Read);
	return Read;
}

namespace
{
	// The single-value visits: a missing or unfit value keeps the member and is reported.
	template <typename ValueType, typename ReadType, typename ReportType>
	void ReadSingle(const FOutput& Stored, ValueType& Value, ReadType&& Read, ReportType&& ReportIssue)
	{
		if (!Stored)
		{
			ReportIssue(EBFSchemaReadIssue::MissingField);
			return;
		}
		// An out-of-range number is read clamped; every other issue keeps the member.
		ValueType Read_ = Value;
		// The read works on a copy, so a function that writes its output and also reports an issue
		// cannot touch the member until the issue has been judged.
		if (const FIssue Issue = Read(*Stored, Read_))
		{
			ReportIssue(*Issue);
			// A vector with an out-of-range component passes here too, but ReadVectorValue has
			// left the copy alone, so the assignment below puts back the old value.
			if (*Issue != EBFSchemaReadIssue::NumberOutOfRange)
			{
				return;
			}
		}
		Value = std::move(Read_);
	}
}

// bClamps: an out-of-range number is taken clamped (a vector with one is not taken at all).
#define BF_READ_SINGLE(Operation, Type, ReadExpression, bClamps) \
	void FBFCrdtSchemaReader::Operation(std::string_view Name, Type& Value) \
	{ \
		[[maybe_unused]] const CrdtTxn* Txn = Transaction.Get(); \
		ReadSingle(MapGet(Map, Txn, Name), Value, \
			[&](const CrdtOutput& Stored, Type& Out) { return ReadExpression; }, \
			[&](EBFSchemaReadIssue Issue) \
			{ \
				Report(FPlace{Name}, Issue); \
				if (bClamps) \
				{ \
					MarkLastClamped(); \
				} \
			}); \
	}

// Only the int and float visits pass true: they hand over a changed number along with
// NumberOutOfRange. The vector visits can raise the same issue but keep the member, so a clamped
// mark would be wrong there.
BF_READ_SINGLE(VisitInt, int32, ReadInt(Stored, Out), true)
BF_READ_SINGLE(VisitFloat, float, ReadFloat(Stored, Out), true)
BF_READ_SINGLE(VisitBool, bool, ReadBoolValue(Stored, Out), false)
BF_READ_SINGLE(VisitString, std::string, ReadStringValue(Stored, Out), false)
BF_READ_SINGLE(VisitGuid, FGuid, ReadGuid(Stored, Out), false)
BF_READ_SINGLE(VisitVector2D, FVector2D, ReadVectorValue(Stored, Txn, Out), false)
BF_READ_SINGLE(VisitVector, FVector, ReadVectorValue(Stored, Txn, Out), false)
BF_READ_SINGLE(VisitQuat, FQuat, ReadVectorValue(Stored, Txn, Out), false)

#undef BF_READ_SINGLE

template <typename ElementType, typename ReadType>
void FBFCrdtSchemaReader::ReadValueArray(std::string_view Name, std::vector<ElementType>& Value, ReadType&& ReadElement, bool bClamps)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	const CrdtBranch* Array = ReadArray(Stored.get());
	// One null test covers both an absent field and a value that is no array; Stored tells them
	// apart for the report.
	if (Array == nullptr)
	{
		// The member keeps its construction default.
		Report(FPlace{Name}, Stored ? EBFSchemaReadIssue::WrongKind : EBFSchemaReadIssue::MissingField);
		return;
	}
	// Cleared only once an array has been found, so the returns above leave the member whole.
	Value.clear();
	Value.reserve(crdt_array_len(Array));
	int32 Index = 0;
	ForEachElement(Array, Transaction.Get(),
		[&](const CrdtOutput& Element)
		{
			ElementType Read{};
			if (const FIssue Issue = ReadElement(Element, Read))
			{
				Report(FPlace{Name, Index}, *Issue);
				if (bClamps)
				{
					MarkLastClamped();
				}
			}
			// Pushed even after an issue, so positions match the stored array: 1, a text, 3 read
			// as ints gives 1, 0, 3 and an issue at index 1.
			Value.push_back(std::move(Read));
			++Index;
		});
}

void FBFCrdtSchemaReader::VisitIntArray(std::string_view Name, std::vector<int32>& Value)
{
	ReadValueArray(Name, Value, [](const CrdtOutput& Element, int32& Out) { return ReadInt(Element, Out); }, true);
}

void FBFCrdtSchemaReader::VisitFloatArray(std::string_view Name, std::vector<float>& Value)
{
	ReadValueArray(Name, Value, [](const CrdtOutput& Element, float& Out) { return ReadFloat(Element, Out); }, true);
}

void FBFCrdtSchemaReader::VisitBoolArray(std::string_view Name, std::vector<bool>& Value)
{
	ReadValueArray(Name, Value, [](const CrdtOutput& Element, bool& Out) { return ReadBoolValue(Element, Out); });
}

void FBFCrdtSchemaReader::VisitStringArray(std::string_view Name, std::vector<std::string>& Value)
{
	ReadValueArray(Name, Value, [](const CrdtOutput& Element, std::string& Out) { return ReadStringValue(Element, Out); });
}

void FBFCrdtSchemaReader::VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value)
{
	ReadValueArray(Name, Value, [](const CrdtOutput& Element, FGuid& Out) { return ReadGuid(Element, Out); });
}

void FBFCrdtSchemaReader::VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value)
{
	// Each element is itself an array of numbers, so the element reader needs the transaction to
	// iterate over it.
	const CrdtTxn* Txn = Transaction.Get();
	ReadValueArray(Name, Value, [Txn](const CrdtOutput& Element, FVector2D& Out) { return ReadVectorValue(Element, Txn, Out); });
}

void FBFCrdtSchemaReader::VisitVectorArray(std::string_view Name, std::vector<FVector>& Value)
{
	const CrdtTxn* Txn = Transaction.Get();
	ReadValueArray(Name, Value, [Txn](const CrdtOutput& Element, FVector& Out) { return ReadVectorValue(Element, Txn, Out); });
}

void FBFCrdtSchemaReader::VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value)
{
	const CrdtTxn* Txn = Transaction.Get();
	ReadValueArray(Name, Value, [Txn](const CrdtOutput& Element, FQuat& Out) { return ReadVectorValue(Element, Txn, Out); });
}

namespace
{
	// Target and Type from a stored reference map. A null or empty "_weakTarget" leaves Value as
	// it was; every other unfit value is reported.
	template <typename ReportType>
	void ReadWeakReference(const CrdtBranch* Stored, const CrdtTxn* Txn, FBFSchemaWeakRef& Value, ReportType&& ReportIssue)
	{
		const FOutput Target = MapGet(Stored, Txn, "_weakTarget");
		if (!Target)
		{
			ReportIssue("_weakTarget", EBFSchemaReadIssue::MissingField, std::string_view());
			return;
		}
		// A stored null is a present value with a null tag, so it has to be told apart from the
		// missing key handled above.
		if (Target->tag == CRDT_TAG_NULL)
		{
			return;
		}
		const std::optional<std::string> Text = ReadString(Target.get());
		if (!Text)
		{
			ReportIssue("_weakTarget", EBFSchemaReadIssue::WrongKind, std::string_view());
			return;
		}
		if (Text->empty())
		{
			return;
		}
		FGuid Parsed;
		if (!FGuid::Parse(*Text, Parsed))
		{
			ReportIssue("_weakTarget", EBFSchemaReadIssue::InvalidGuid, *Text);
			return;
		}
		// Taken before the type is looked at: a reference with a good target and an unfit type
		// keeps the target and gets an empty type.
		Value.Target = Parsed;
		const FOutput Type = MapGet(Stored, Txn, "_weakType");
		std::optional<std::string> TypeText = ReadString(Type.get());
		if (!TypeText)
		{
			ReportIssue("_weakType", Type ? EBFSchemaReadIssue::WrongKind : EBFSchemaReadIssue::MissingField, std::string_view());
		}
		// Overwritten even when the type is unfit, so an old type never stays paired with the new
		// target.
		Value.Type = TypeText ? std::move(*TypeText) : std::string();
	}
}

void FBFCrdtSchemaReader::VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	// An absent field clears the reference without a report, whereas a value that is no map is
	// reported and keeps it.
	if (!Stored)
	{
		Value = FBFSchemaWeakRef();
		return;
	}
	const CrdtBranch* Reference = ReadMap(Stored.get());
	if (Reference == nullptr)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	ReadWeakReference(Reference, Transaction.Get(), Value,
		[&](std::string_view Key, EBFSchemaReadIssue Issue, std::string_view Detail) { Report(FPlace{Name, INDEX_NONE, Key}, Issue, Detail); });
}

void FBFCrdtSchemaReader::VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	// An absent array leaves the member as it is and reports nothing; VisitObjectArray clears its
	// member in that case.
	if (!Stored)
	{
		return;
	}
	const CrdtBranch* Array = ReadArray(Stored.get());
	if (Array == nullptr)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	Value.clear();
	int32 Index = 0;
	ForEachElement(Array, Transaction.Get(),
		[&](const CrdtOutput& Element)
		{
			// An element without a target stays unset; the ones after it are read all the same.
			FBFSchemaWeakRef& Read = Value.emplace_back();
			if (const CrdtBranch* Reference = ReadMap(&Element))
			{
				ReadWeakReference(Reference, Transaction.Get(), Read,
					[&](std::string_view Key, EBFSchemaReadIssue Issue, std::string_view Detail)
					{ Report(FPlace{Name, Index, Key}, Issue, Detail); });
			}
			else
			{
				Report(FPlace{Name, Index}, EBFSchemaReadIssue::WrongKind);
			}
			++Index;
		});
}

// An absent field means no object, so Value is reset. A value that is no map, or a record that
// ReadNested refuses, keeps the object already there.
void FBFCrdtSchemaReader::VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
	bool bRequireType, std::string_view TypeName)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	if (!Stored)
	{
		Value.reset();
		return;
	}
	const CrdtBranch* ObjectMap = ReadMap(Stored.get());
	if (ObjectMap == nullptr)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	const std::string StoredType = Transaction.ReadType(ObjectMap);
	// The type is enforced only when both flags are set. A mismatch is no issue then: Value is
	// left alone and nothing is reported.
	if (bExplicitType && bRequireType && !TypeNamesEqual(StoredType, TypeName))
	{
		// Another alternative of the variant holds it.
		return;
	}
	// With an explicit type the object is created as TypeName whatever type the map has stored;
	// without one the stored type decides.
	if (std::shared_ptr<FBFSchemaObject> Read = ReadNested(FPlace{Name}, ObjectMap, bExplicitType ? TypeName : std::string_view(StoredType)))
	{
		Value = std::move(Read);
	}
}

void FBFCrdtSchemaReader::VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType, std::string_view TypeName)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	if (!Stored)
	{
		Value.clear();
		return;
	}
	const CrdtBranch* Array = ReadArray(Stored.get());
	if (Array == nullptr)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	Value.clear();
	Value.reserve(crdt_array_len(Array));
	std::vector<const CrdtBranch*> Elements;
	// The element maps are gathered first, so nested records are read after this iteration has
	// ended. An element that is no map is kept as null to hold its index.
	ForEachElement(Array, Transaction.Get(), [&](const CrdtOutput& Element) { Elements.push_back(ReadMap(&Element)); });
	for (std::size_t Index = 0; Index < Elements.size(); ++Index)
	{
		// The index is the stored position, not the one in Value. With a record, a number and a
		// record stored, Value gets two objects, and issues in the second are reported at index 2.
		const FPlace Where{Name, static_cast<int32>(Index)};
		if (Elements[Index] == nullptr)
		{
			Report(Where, EBFSchemaReadIssue::WrongKind);
			continue;
		}
		const std::string StoredType = Transaction.ReadType(Elements[Index]);
		if (bFilterType && !TypeNamesEqual(StoredType, TypeName))
		{
			continue;
		}
		if (std::shared_ptr<FBFSchemaObject> Read = ReadNested(Where, Elements[Index], StoredType))
		{
			Value.push_back(std::move(Read));
		}
	}
}

// Shared by the plain and the typed map visit; an empty TypeName turns the filter off. Value is
// not cleared, so entries are added to what it already holds.
void FBFCrdtSchemaReader::ReadEntries(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	if (!Stored)
	{
		return;
	}
	const CrdtBranch* Target = ReadMap(Stored.get());
	if (Target == nullptr)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	const bool bFilterType = !TypeName.empty();
	for (const FEntry& Entry : Entries(Target, Transaction.Get()))
	{
		const FPlace Where{Name, INDEX_NONE, Entry.Key};
		if (Entry.Map == nullptr)
		{
			// A typed read passes over entries that are no maps, as it does over other types,
			// because the stored map may be shared by several typed containers. The unfiltered
			// read reports them.
			if (!bFilterType)
			{
				Report(Where, EBFSchemaReadIssue::WrongKind);
			}
			continue;
		}
		const std::string StoredType = Transaction.ReadType(Entry.Map);
		if (bFilterType && !TypeNamesEqual(StoredType, TypeName))
		{
			continue;
		}
		std::shared_ptr<FBFSchemaObject> Read = ReadNested(Where, Entry.Map, StoredType);
		// Add receives only the object; the stored key serves just for the path in reports. Read
		// is passed without a move because its type name is still needed if Add refuses it.
		if (Read && !Value.Add(Read))
		{
			Report(Where, EBFSchemaReadIssue::UnexpectedType, Read->GetTypeName());
		}
	}
}

void FBFCrdtSchemaReader::VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value)
{
	ReadEntries(Name, Value, std::string_view());
}

void FBFCrdtSchemaReader::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName)
{
	ReadEntries(Name, Value, TypeName);
}

void FBFCrdtSchemaReader::VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	if (!Stored)
	{
		Value.Empty();
		return;
	}
	const CrdtBranch* Target = ReadMap(Stored.get());
	if (Target == nullptr)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	// Emptied only after the stored value has proved to be a map, so a value of the wrong kind
	// keeps the old parameters.
	Value.Empty();
	for (const FEntry& Entry : Entries(Target, Transaction.Get()))
	{
		const FPlace Where{Name, INDEX_NONE, Entry.Key};
		// Checked before the key is converted and the record read, so an unknown name gives one
		// issue and nothing inside its record is visited.
		if (!BFSchema::IsStructuralParameterName(Entry.Key))
		{
			Report(Where, EBFSchemaReadIssue::UnknownParameter, Entry.Key);
			continue;
		}
		if (Entry.Map == nullptr)
		{
			Report(Where, EBFSchemaReadIssue::WrongKind);
			continue;
		}
		if (std::shared_ptr<FBFSchemaObject> Read = ReadNested(Where, Entry.Map, Transaction.ReadType(Entry.Map)))
		{
			Value.Add(BFSchema::StructuralParameterFromString(Entry.Key), std::move(Read));
		}
	}
}
