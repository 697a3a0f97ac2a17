/*
 * Maps product instances to ids and back through a vector and a map that grow together. Keys are
 * only appended until Reset, so an id stays valid until then.
 */
#include "Source/Brackenfold/Utils/SelectionIds/BFProductSelectionIdTable.h"

#include "Source/Brackenfold/Utils/BFAssertionReport.h"

uint16 FBFProductSelectionIdTable::GetOrAssignId(const FBFProductInstanceKey& Key)
{
	// Looked up before the capacity check, so known keys keep their ids when the table is full.
	if (const uint16* Id = Ids.Find(Key))
	{
		return *Id;
	}
	if (static_cast<int32>(Keys.size()) >= Capacity)
	{
		if (!bReportedFull)
		{
			bReportedFull = true;
			BF::ReportFailedAssertion(
				ESentryLevel::Warning, __FILE__, __LINE__, "More than %d product instances to pick: the rest cannot be selected", Capacity);
		}
		return 0;
	}
	// Taken before the push, while the size is still the new key's index: the fourth key gets
	// 55534 + 3 = 55537.
	const uint16 Id = static_cast<uint16>(FirstId + static_cast<int32>(Keys.size()));
	Keys.push_back(Key);
	Ids.Add(Key, Id);
	return Id;
}

uint16 FBFProductSelectionIdTable::FindId(const FBFProductInstanceKey& Key) const
{
	const uint16* Id = Ids.Find(Key);
	return Id != nullptr ? *Id : 0;
}

const FBFProductInstanceKey* FBFProductSelectionIdTable::GetKey(uint16 Id) const
{
	// Signed, so an id below FirstId gives a negative index: 100 gives -55434 and hence null.
	const int32 Index = static_cast<int32>(Id) - FirstId;
	return Index >= 0 && Index < static_cast<int32>(Keys.size()) ? &Keys[Index] : nullptr;
}

void FBFProductSelectionIdTable::Reset()
{
	Keys.clear();
	Ids.Reset();
	bReportedFull = false;
}
