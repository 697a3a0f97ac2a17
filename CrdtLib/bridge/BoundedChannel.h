#pragma once

#include "CrdtLib/bridge/ChannelResults.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/post.hpp>

#include <cassert>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace kor_crdt
{
template <class T>
struct TryRecvResult
{
	TryRecvStatus Status = TryRecvStatus::Empty;
	std::optional<T> Value;
};

namespace detail
{
// Shared state of one bounded first-in first-out channel with any number of senders and
// one receiver. Completion handlers of waiting operations are posted to the executor they
// were given, never run inside the caller, so a sender on a foreign thread (the caller of
// the C interface inside a commit) never runs transport code.
template <class T>
class ChannelState
{
public:
	using SendHandler = std::function<void(SendStatus)>;
	using RecvHandler = std::function<void(std::optional<T>)>;

	explicit ChannelState(std::size_t InCapacity) : Capacity(InCapacity < 1 ? 1 : InCapacity) {}

	TrySendResult try_send(T Value)
	{
		std::unique_lock Lock(Mutex);
		if (bReceiverClosed)
		{
			return TrySendResult::Closed;
		}
		if (WaitingReceiver)
		{
			hand_to_receiver(Lock, std::move(Value));
			return TrySendResult::Sent;
		}
		if (Queue.size() >= Capacity)
		{
			return TrySendResult::Full;
		}
		Queue.push_back(std::move(Value));
		return TrySendResult::Sent;
	}

	void async_send(T Value, boost::asio::any_io_executor Executor, SendHandler Handler)
	{
		std::unique_lock Lock(Mutex);
		if (bReceiverClosed)
		{
			Lock.unlock();
			boost::asio::post(Executor, [Handler = std::move(Handler)] { Handler(SendStatus::Closed); });
			return;
		}
		if (WaitingReceiver)
		{
			hand_to_receiver(Lock, std::move(Value));
			boost::asio::post(Executor, [Handler = std::move(Handler)] { Handler(SendStatus::Sent); });
			return;
		}
		if (Queue.size() >= Capacity)
		{
			WaitingSenders.push_back({std::move(Value), std::move(Executor), std::move(Handler)});
			return;
		}
		Queue.push_back(std::move(Value));
		Lock.unlock();
		boost::asio::post(Executor, [Handler = std::move(Handler)] { Handler(SendStatus::Sent); });
	}

	TryRecvResult<T> try_recv()
	{
		std::unique_lock Lock(Mutex);
		if (!Queue.empty())
		{
			T Value = take_front(Lock);
			return {TryRecvStatus::Received, std::move(Value)};
		}
		return {SenderCount == 0 ? TryRecvStatus::Closed : TryRecvStatus::Empty, std::nullopt};
	}

	void async_recv(boost::asio::any_io_executor Executor, RecvHandler Handler)
	{
		std::unique_lock Lock(Mutex);
		if (!Queue.empty())
		{
			T Value = take_front(Lock);
			boost::asio::post(Executor, [Handler = std::move(Handler), Value = std::move(Value)]() mutable
				{ Handler(std::move(Value)); });
			return;
		}
		if (SenderCount == 0 || bReceiverClosed)
		{
			Lock.unlock();
			boost::asio::post(Executor, [Handler = std::move(Handler)] { Handler(std::nullopt); });
			return;
		}
		assert(!WaitingReceiver && "a channel has one reader at a time");
		WaitingReceiver = PendingRecv{std::move(Executor), std::move(Handler)};
	}

	void add_sender()
	{
		const std::lock_guard Lock(Mutex);
		++SenderCount;
	}

	void remove_sender()
	{
		std::unique_lock Lock(Mutex);
		if (--SenderCount > 0 || !Queue.empty() || !WaitingReceiver)
		{
			return;
		}
		PendingRecv Receiver = std::move(*WaitingReceiver);
		WaitingReceiver.reset();
		Lock.unlock();
		boost::asio::post(Receiver.Executor, [Handler = std::move(Receiver.Handler)] { Handler(std::nullopt); });
	}

	void close_receiver()
	{
		std::unique_lock Lock(Mutex);
		bReceiverClosed = true;
		std::deque<T> Dropped = std::move(Queue);
		Queue.clear();
		std::deque<PendingSend> Senders = std::move(WaitingSenders);
		WaitingSenders.clear();
		std::optional<PendingRecv> Receiver = std::move(WaitingReceiver);
		WaitingReceiver.reset();
		Lock.unlock();
		for (PendingSend& Sender : Senders)
		{
			boost::asio::post(Sender.Executor, [Handler = std::move(Sender.Handler)] { Handler(SendStatus::Closed); });
		}
		if (Receiver)
		{
			boost::asio::post(Receiver->Executor, [Handler = std::move(Receiver->Handler)] { Handler(std::nullopt); });
		}
	}

	bool is_closed_for_senders() const
	{
		const std::lock_guard Lock(Mutex);
		return bReceiverClosed;
	}

	std::size_t size() const
	{
		const std::lock_guard Lock(Mutex);
		return Queue.size();
	}

private:
	struct PendingSend
	{
		T Value;
		boost::asio::any_io_executor Executor;
		SendHandler Handler;
	};

	struct PendingRecv
	{
		boost::asio::any_io_executor Executor;
		RecvHandler Handler;
	};

	// Takes the oldest message; a sender waiting for room moves into the freed slot.
	T take_front(std::unique_lock<std::mutex>& Lock)
	{
		T Value = std::move(Queue.front());
		Queue.pop_front();
		if (WaitingSenders.empty())
		{
			Lock.unlock();
			return Value;
		}
		PendingSend Sender = std::move(WaitingSenders.front());
		WaitingSenders.pop_front();
		Queue.push_back(std::move(Sender.Value));
		Lock.unlock();
		boost::asio::post(Sender.Executor, [Handler = std::move(Sender.Handler)] { Handler(SendStatus::Sent); });
		return Value;
	}

	// Only called with an empty queue: a waiting receiver means nothing is queued.
	void hand_to_receiver(std::unique_lock<std::mutex>& Lock, T Value)
	{
		PendingRecv Receiver = std::move(*WaitingReceiver);
		WaitingReceiver.reset();
		Lock.unlock();
		boost::asio::post(Receiver.Executor, [Handler = std::move(Receiver.Handler), Value = std::move(Value)]() mutable
			{ Handler(std::move(Value)); });
	}

	mutable std::mutex Mutex;
	const std::size_t Capacity;
	std::deque<T> Queue;
	std::deque<PendingSend> WaitingSenders;
	std::optional<PendingRecv> WaitingReceiver;
	std::size_t SenderCount = 0;
	bool bReceiverClosed = false;
};
}

// The sending end of a bounded channel. Copies share the channel; the receiver sees the
// channel closed once every copy is gone and the queued messages are taken.
template <class T>
class ChannelSender
{
public:
	explicit ChannelSender(std::shared_ptr<detail::ChannelState<T>> InState) : State(std::move(InState)) { State->add_sender(); }
	ChannelSender(const ChannelSender& Other) : State(Other.State)
	{
		if (State)
		{
			State->add_sender();
		}
	}
	ChannelSender(ChannelSender&& Other) noexcept : State(std::move(Other.State)) {}
	ChannelSender& operator=(ChannelSender Other) noexcept
	{
		std::swap(State, Other.State);
		return *this;
	}
	~ChannelSender()
	{
		if (State)
		{
			State->remove_sender();
		}
	}

	// Queues the message without waiting; on Full or Closed the message is dropped.
	TrySendResult try_send(T Value) const { return State->try_send(std::move(Value)); }

	// Queues the message, waiting while the channel is full; `Handler` runs on `Executor`.
	void async_send(T Value, boost::asio::any_io_executor Executor, std::function<void(SendStatus)> Handler) const
	{
		State->async_send(std::move(Value), std::move(Executor), std::move(Handler));
	}

	bool is_closed() const { return State->is_closed_for_senders(); }

private:
	std::shared_ptr<detail::ChannelState<T>> State;
};

// The receiving end of a bounded channel; dropping it closes the channel for the senders
// and discards what was still queued.
template <class T>
class ChannelReceiver
{
public:
	explicit ChannelReceiver(std::shared_ptr<detail::ChannelState<T>> InState) : State(std::move(InState)) {}
	ChannelReceiver(const ChannelReceiver&) = delete;
	ChannelReceiver& operator=(const ChannelReceiver&) = delete;
	ChannelReceiver(ChannelReceiver&& Other) noexcept : State(std::move(Other.State)) {}
	ChannelReceiver& operator=(ChannelReceiver&& Other) noexcept
	{
		if (this != &Other)
		{
			close();
			State = std::move(Other.State);
		}
		return *this;
	}
	~ChannelReceiver() { close(); }

	// Takes the next message if one is queued. Never waits for a message; it only waits
	// for a sender that is in the middle of adding one.
	TryRecvResult<T> try_recv() { return State->try_recv(); }

	// Hands the next message to `Handler` on `Executor`, or nothing once the channel is
	// closed and empty.
	void async_recv(boost::asio::any_io_executor Executor, std::function<void(std::optional<T>)> Handler)
	{
		State->async_recv(std::move(Executor), std::move(Handler));
	}

	std::size_t size() const { return State->size(); }

	void close()
	{
		if (State)
		{
			State->close_receiver();
			State.reset();
		}
	}

private:
	std::shared_ptr<detail::ChannelState<T>> State;
};

template <class T>
struct BoundedChannel
{
	ChannelSender<T> Sender;
	ChannelReceiver<T> Receiver;
};

template <class T>
BoundedChannel<T> make_bounded_channel(std::size_t Capacity = ChannelCapacity)
{
	auto State = std::make_shared<detail::ChannelState<T>>(Capacity);
	return {ChannelSender<T>(State), ChannelReceiver<T>(State)};
}
}
