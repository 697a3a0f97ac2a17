// A performance span of the crash reporter: an operation that starts, may have child spans and
// finishes once. A transaction is the root span of one measured operation.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class FSentrySpan : public std::enable_shared_from_this<FSentrySpan>
{
public:
	// Called once, on the finishing thread, when a span of the tree finishes.
	using FOnFinished = std::function<void(const FSentrySpan&)>;

	FSentrySpan(std::string_view InOperation, std::string_view InDescription, std::weak_ptr<FSentrySpan> InParent, FOnFinished InOnFinished);
	virtual ~FSentrySpan() = default;

	FSentrySpan(const FSentrySpan&) = delete;
	FSentrySpan& operator=(const FSentrySpan&) = delete;

	std::shared_ptr<FSentrySpan> StartChild(std::string_view ChildOperation, std::string_view ChildDescription);
	// Only the first call counts.
	void Finish();
	bool IsFinished() const;

	const std::string& GetOperation() const { return Operation; }
	const std::string& GetDescription() const { return Description; }
	std::shared_ptr<FSentrySpan> GetParent() const { return Parent.lock(); }
	std::vector<std::shared_ptr<FSentrySpan>> GetChildren() const;

private:
	const std::string Operation;
	const std::string Description;
	const std::weak_ptr<FSentrySpan> Parent;
	const FOnFinished OnFinished;

	mutable std::mutex Lock;
	bool bFinished = false;
	std::vector<std::shared_ptr<FSentrySpan>> Children;
};

class FSentryTransaction final : public FSentrySpan
{
public:
	FSentryTransaction(std::string_view InName, std::string_view InOperation, FOnFinished InOnFinished);

	const std::string& GetName() const { return Name; }

private:
	const std::string Name;
};
