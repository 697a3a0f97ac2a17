// A broker filter that passes an object and everything below it in the project's snapshot.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectFilters.h"

#include <memory>

namespace BFHierarchyFilter
{
	class FFilter final : public TFHeirarchicalFilter
	{
	public:
		bool HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const override
		{
			// The root passes without a lookup, so it matches even when the snapshot has no node
			// for it.
			if (Candidate == Root)
			{
				return true;
			}
			// Root is dereferenced here and must not be null for a differing candidate. If its
			// node is not found, nothing below it passes.
			const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
			return RootNode != nullptr && RootNode->Descendants.Contains(Candidate);
		}
	};

	inline std::shared_ptr<FBFDataObjectFilter> Make(const UBFBaseDataObject* Root)
	{
		auto Filter = std::make_shared<FFilter>();
		Filter->SetTargetObject(Root);
		return Filter;
	}
}
