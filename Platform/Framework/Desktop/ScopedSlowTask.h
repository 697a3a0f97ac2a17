// FScopedSlowTask: a long piece of work that the user is shown while it runs. MakeDialog opens the
// modal progress dialog, which closes when the task ends. Headless there is no dialog: the task
// only keeps its text, and the texts of the dialogs open now can be asked for.
#pragma once

#include "Platform/Core/String/Text.h"

#include <vector>

class FScopedSlowTask
{
public:
	FScopedSlowTask(float InAmountOfWork, const FText& InDefaultMessage);
	~FScopedSlowTask();

	FScopedSlowTask(const FScopedSlowTask&) = delete;
	FScopedSlowTask& operator=(const FScopedSlowTask&) = delete;

	void MakeDialog(bool bShowCancelButton = false);

	// The messages of the dialogs open now, the first opened first. Game thread only.
	static const std::vector<FText>& GetOpenDialogs();

private:
	float AmountOfWork;
	FText DefaultMessage;
	bool bDialogOpen = false;
};
