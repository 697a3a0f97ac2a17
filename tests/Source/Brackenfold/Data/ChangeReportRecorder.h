// For the data-model tests: every change report a broker receives, in order, with the object,
// its flags and the event context it was made in.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include <string>
#include <vector>

// The context's name is copied, so it can still be read after the context has ended. Object is a
// plain pointer that keeps nothing alive.
struct FBFChangeReport
{
	const UBFBaseDataObject* Object = nullptr;
	uint16 Flags = 0;
	std::string ContextName;
};

class FBFChangeReportRecorder
{
public:
	// The broker must outlive the recorder, whose destructor unsubscribes from it.
	explicit FBFChangeReportRecorder(UBFDataObjectChangeBroker* InBroker)
		: Broker(InBroker)
	{
		Handle = Broker->OnChangePublished.AddLambda([this](UBFBaseDataObject* Object, uint16 Flags) {
			// Read while the change is being published, since the context may be gone later.
			// Without one the name stays empty.
			const FBFEventContext* Context = FBFEventContext::GetThreadContext();
			Reports.push_back(FBFChangeReport{Object, Flags, Context != nullptr ? Context->GetName() : std::string()});
		});
	}
	~FBFChangeReportRecorder() { Broker->OnChangePublished.Remove(Handle); }

	// The handler captures this, so a copy would receive no reports, and its destructor would
	// unsubscribe the original.
	FBFChangeReportRecorder(const FBFChangeReportRecorder&) = delete;
	FBFChangeReportRecorder& operator=(const FBFChangeReportRecorder&) = delete;

	std::vector<uint16> Flags() const
	{
		std::vector<uint16> Result;
		for (const FBFChangeReport& Report : Reports)
		{
			Result.push_back(Report.Flags);
		}
		return Result;
	}
	// Compares by pointer and keeps repeats in publishing order.
	std::vector<uint16> FlagsOf(const UBFBaseDataObject* Object) const
	{
		std::vector<uint16> Result;
		for (const FBFChangeReport& Report : Reports)
		{
			if (Report.Object == Object)
			{
				Result.push_back(Report.Flags);
			}
		}
		return Result;
	}

	std::vector<FBFChangeReport> Reports;

private:
	UBFDataObjectChangeBroker* Broker;
	FDelegateHandle Handle;
};
