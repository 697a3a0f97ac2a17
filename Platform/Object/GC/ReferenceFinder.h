// FReferenceFinder: the objects one object refers to directly (no recursion): through its reflected
// members (transient ones included unless asked otherwise) and its class's AddReferencedObjects,
// each listed once in the order found, optionally only those inside a limiting outer. Nothing is
// rewritten. The object's outer and class are not references here.
#pragma once

#include "Platform/Object/GC/ReferenceCollector.h"

#include <unordered_set>
#include <vector>

class FReferenceFinder final : public FReferenceCollector
{
public:
	explicit FReferenceFinder(std::vector<UObject*>& InResults, const UObject* InLimitOuter = nullptr, bool bInRequireDirectOuter = false,
		bool bInIgnoreTransient = false, bool bInIncludeWeak = false);

	void FindReferences(UObject* Object);

	void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject, const FProperty* ReferencingProperty) override;
	void HandleStableReference(const UObject* Object, const UObject* ReferencingObject) override;
	bool WantsWeakReferences() const override { return bIncludeWeak; }
	void HandleWeakReference(FWeakObjectPtr& Weak, const UObject* ReferencingObject, const FProperty* ReferencingProperty) override;

private:
	void Add(const UObject* Object);

	std::vector<UObject*>& Results;
	std::unordered_set<const UObject*> Seen;
	const UObject* LimitOuter;
	bool bRequireDirectOuter;
	bool bIgnoreTransient;
	bool bIncludeWeak;
};
