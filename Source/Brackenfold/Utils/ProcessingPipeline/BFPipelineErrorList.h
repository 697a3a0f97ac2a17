// FBFPipelineErrorList: the errors one analysis run collects, moved into the project's error list
// on the game thread once the run has finished.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <functional>

class UBFBaseDataObject;
class UBFProjectData;

class FBFPipelineErrorList
{
public:
	using FOnIntegrated = std::function<void(FBFPipelineErrorList&, UBFBaseDataObject*)>;

	virtual ~FBFPipelineErrorList() = default;

	// Replaces the callable that integration runs with the list.
	void SetOnIntegrated(FOnIntegrated Callable) { OnIntegrated = std::move(Callable); }
	// Game thread, after the run: hands the collected errors to the project.
	void IntegrateErrors(const TWeakObjectPtr<UBFProjectData>& Project, bool bForce);

private:
	FOnIntegrated OnIntegrated;
};
