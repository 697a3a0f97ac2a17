// The filters of change subscriptions. A subscription watches an object when every one of its
// filters matches it and none of its exclusion filters does. Filters are evaluated on worker threads
// while the broker rebuilds its watch index: they only read the candidate, the owner, the project
// and the snapshot.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

class FBFProjectSnapshot;
class UBFBaseDataObject;
class UBFPolyLineData;
class UBFProjectData;
class UClass;

// What a filter can match: any object, nothing, the one object of an id, or objects below a root
// in the snapshot (its children, or all its descendants). Size: how many that is at most.
struct FBFFilterReach
{
	enum class EKind : uint8
	{
		Any,
		Nothing,
		Object,
		ChildrenOf,
		DescendantsOf,
	};
	EKind Kind = EKind::Any;
	FGuid ObjectId;
	const UBFBaseDataObject* Root = nullptr;
	int32 Size = 0;
};

class FBFDataObjectFilter
{
public:
	virtual ~FBFDataObjectFilter() = default;

	// Candidate: the object in question; Owner: the subscription's owner object (may be null).
	virtual bool Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const = 0;
	// The object the filter is bound to, or the zero key.
	virtual FBFDataObjectKey GetOwnerKey() const { return TargetKey; }
	// What the filter can match in Project (more is harmless), for finding the subscriptions an
	// object may meet without asking each: anything by default.
	virtual FBFFilterReach GetReach(const UBFProjectData& Project, const UBFBaseDataObject* Owner) const
	{
		(void)Project;
		(void)Owner;
		return FBFFilterReach();
	}

	// Whether Other matches exactly what this filter matches, by kind and parameters; false when
	// that cannot be told (a subscription renewed with such filters is evaluated again).
	virtual bool SameAs(const FBFDataObjectFilter& Other) const
	{
		(void)Other;
		return false;
	}

	void SetTargetObject(const UBFBaseDataObject* Object);
	void SetTargetKey(const FBFDataObjectKey& Key) { TargetKey = Key; }
	// The broker hands its current snapshot to every filter before an evaluation.
	void SetSnapshot(const FBFProjectSnapshot* InSnapshot) { Snapshot = InSnapshot; }

protected:
	static bool IsOfClass(const UBFBaseDataObject* Candidate, const UClass* Class);
	// The bound object, looked up in the candidate's project; null when unbound or gone.
	const UBFBaseDataObject* ResolveTarget(const UBFBaseDataObject* Candidate) const;

	FBFDataObjectKey TargetKey;
	const FBFProjectSnapshot* Snapshot = nullptr;
};

// The candidate is of class T or derived from it.
template <typename T>
class TFClassFilter final : public FBFDataObjectFilter
{
public:
	bool Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const override
	{
		(void)Owner;
		return IsOfClass(Candidate, T::StaticClass());
	}
	bool SameAs(const FBFDataObjectFilter& Other) const override { return dynamic_cast<const TFClassFilter*>(&Other) != nullptr; }
};

// The candidate is the bound object.
class FBFObjectFilter final : public FBFDataObjectFilter
{
public:
	bool Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const override;
	FBFFilterReach GetReach(const UBFProjectData& Project, const UBFBaseDataObject* Owner) const override;
	bool SameAs(const FBFDataObjectFilter& Other) const override;
};

// The candidate is a polyline whose role component's role value equals the filter's. The polyline
// class is a parameter so that this header needs none.
template <typename TPolyLine = UBFPolyLineData>
class TFPolylineRoleFilter final : public FBFDataObjectFilter
{
public:
	explicit TFPolylineRoleFilter(uint8 InRole)
		: Role(InRole)
	{
	}

	bool Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const override
	{
		(void)Owner;
		const TPolyLine* PolyLine = Cast<TPolyLine>(Candidate);
		const auto* RoleComponent = PolyLine ? PolyLine->GetRoleComponent() : nullptr;
		return RoleComponent != nullptr && static_cast<uint8>(RoleComponent->GetRoleType()) == Role;
	}
	bool SameAs(const FBFDataObjectFilter& Other) const override
	{
		const auto* Same = dynamic_cast<const TFPolylineRoleFilter*>(&Other);
		return Same != nullptr && Same->Role == Role;
	}

private:
	uint8 Role;
};
using FBFPolylineRoleFilter = TFPolylineRoleFilter<>;

// The candidate is a polyline whose attribute flags share a bit with the filter's mask.
template <typename TPolyLine = UBFPolyLineData>
class TFPolylineAttributeFilter final : public FBFDataObjectFilter
{
public:
	explicit TFPolylineAttributeFilter(uint64 InMask)
		: Mask(InMask)
	{
	}

	bool Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const override
	{
		(void)Owner;
		const TPolyLine* PolyLine = Cast<TPolyLine>(Candidate);
		return PolyLine != nullptr && (static_cast<uint64>(PolyLine->GetAttributes()) & Mask) != 0;
	}
	bool SameAs(const FBFDataObjectFilter& Other) const override
	{
		const auto* Same = dynamic_cast<const TFPolylineAttributeFilter*>(&Other);
		return Same != nullptr && Same->Mask == Mask;
	}

private:
	uint64 Mask;
};
using FBFPolylineAttributeFilter = TFPolylineAttributeFilter<>;

// The base of the filters that ask the snapshot's hierarchy. The root is the bound object when the
// filter is bound, else the owner; no root, or a root outside the snapshot, matches nothing.
class TFHeirarchicalFilter : public FBFDataObjectFilter
{
public:
	bool Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const final;
	virtual bool HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const;
	// The root's children or descendants in the snapshot; nothing without a root in it.
	FBFFilterReach GetReach(const UBFProjectData& Project, const UBFBaseDataObject* Owner) const final;

protected:
	// Which objects below the root HierarchicalMatches may accept (Any when it may accept any).
	virtual FBFFilterReach::EKind GetReachBelowRoot() const { return FBFFilterReach::EKind::Any; }
};

// The candidate is a direct child of the root in the snapshot.
class TFChildOfFilter final : public TFHeirarchicalFilter
{
public:
	bool HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const override;
	bool SameAs(const FBFDataObjectFilter& Other) const override;

protected:
	FBFFilterReach::EKind GetReachBelowRoot() const override { return FBFFilterReach::EKind::ChildrenOf; }
};

// The candidate is anywhere below the root in the snapshot (never the root itself).
class TFDescendantOfFilter final : public TFHeirarchicalFilter
{
public:
	bool HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const override;
	bool SameAs(const FBFDataObjectFilter& Other) const override;

protected:
	FBFFilterReach::EKind GetReachBelowRoot() const override { return FBFFilterReach::EKind::DescendantsOf; }
};
