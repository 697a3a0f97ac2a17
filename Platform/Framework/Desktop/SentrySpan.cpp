#include "Platform/Framework/Desktop/SentrySpan.h"

FSentrySpan::FSentrySpan(std::string_view InOperation, std::string_view InDescription, std::weak_ptr<FSentrySpan> InParent, FOnFinished InOnFinished)
	: Operation(InOperation)
	, Description(InDescription)
	, Parent(std::move(InParent))
	, OnFinished(std::move(InOnFinished))
{
}

std::shared_ptr<FSentrySpan> FSentrySpan::StartChild(std::string_view ChildOperation, std::string_view ChildDescription)
{
	auto Child = std::make_shared<FSentrySpan>(ChildOperation, ChildDescription, weak_from_this(), OnFinished);
	std::lock_guard Guard(Lock);
	Children.push_back(Child);
	return Child;
}

void FSentrySpan::Finish()
{
	{
		std::lock_guard Guard(Lock);
		if (bFinished)
		{
			return;
		}
		bFinished = true;
	}
	if (OnFinished)
	{
		OnFinished(*this);
	}
}

bool FSentrySpan::IsFinished() const
{
	std::lock_guard Guard(Lock);
	return bFinished;
}

std::vector<std::shared_ptr<FSentrySpan>> FSentrySpan::GetChildren() const
{
	std::lock_guard Guard(Lock);
	return Children;
}

FSentryTransaction::FSentryTransaction(std::string_view InName, std::string_view InOperation, FOnFinished InOnFinished)
	: FSentrySpan(InOperation, {}, {}, std::move(InOnFinished))
	, Name(InName)
{
}
