import timers from 'node:timers';

// Sums of frame times are a little off; a timer this close to its time is due.
const SLACK = 1e-6;

// The server's time, in seconds since it started.
class Clock {
  #queue = []; // by due time, and in the order they were set
  onError = (error) => {
    throw error;
  };

  constructor(epoch) {
    this.epoch = epoch;
  }

  // The same moment as Unix time, in whole milliseconds.
  get unixMs() {
    return Math.round(this.epoch + this.now * 1000);
  }

  get nextDue() {
    return this.#queue[0]?.due ?? Infinity;
  }

  // Returns a timer with cancel() and `remaining` seconds.
  after(seconds, action) {
    return this.#start(this.now + seconds, 0, action);
  }

  every(seconds, action) {
    if (!(seconds > 0)) throw new RangeError(`cannot repeat every ${seconds} s`);
    return this.#start(this.now + seconds, seconds, action);
  }

  #start(due, period, action) {
    if (Number.isNaN(due)) throw new RangeError('a timer needs a number of seconds');
    const clock = this;
    const timer = {
      due,
      period,
      action,
      get active() {
        return clock.#queue.includes(timer);
      },
      get remaining() {
        return Math.max(0, timer.due - clock.now);
      },
      cancel() {
        clock.#queue = clock.#queue.filter((other) => other !== timer);
      },
    };
    this.#insert(timer);
    return timer;
  }

  #insert(timer) {
    const before = this.#queue.findIndex((other) => other.due > timer.due);
    this.#queue.splice(before < 0 ? this.#queue.length : before, 0, timer);
    this.rearm?.();
  }

  fireNext() {
    const timer = this.#queue.shift();
    if (timer.period) {
      timer.due += timer.period;
      this.#insert(timer);
    }
    try {
      timer.action()?.catch?.(this.onError);
    } catch (error) {
      this.onError(error);
    }
  }
}

export class RealClock extends Clock {
  #started = performance.now();
  #wakeUp;

  constructor(epoch, speed) {
    super(epoch);
    this.speed = speed;
  }

  get now() {
    return ((performance.now() - this.#started) / 1000) * this.speed;
  }

  // Hurries on, and keeps running from there.
  async advanceTo(time) {
    while (this.nextDue <= time) {
      this.#skipTo(this.nextDue);
      this.fireNext();
      await new Promise(setImmediate);
    }
    this.#skipTo(time);
    this.rearm();
  }

  #skipTo(time) {
    this.#started -= (Math.max(0, time - this.now) / this.speed) * 1000;
  }

  rearm() {
    clearTimeout(this.#wakeUp);
    if (this.nextDue === Infinity) return;
    const wake = () => {
      if (this.nextDue <= this.now) this.fireNext();
      this.rearm();
    };
    this.#wakeUp = setTimeout(wake, Math.max(0, ((this.nextDue - this.now) / this.speed) * 1000));
  }
}

export class ManualClock extends Clock {
  now = 0;

  async advanceTo(time) {
    while (this.nextDue <= time + SLACK) {
      this.now = Math.max(this.now, this.nextDue);
      this.fireNext();
      await new Promise(setImmediate); // what the timer resolved runs at the timer's time
    }
    this.now = Math.max(this.now, time);
  }

  // The socket library's heartbeats and time limits must follow this clock too: the client expects a ping every 25 of
  // its own seconds, and a stall of the machine must not end a connection. The library offers no clock to replace.
  takeOverTimeouts() {
    const { clearTimeout: clearReal, setInterval: repeatReal } = timers;
    globalThis.setTimeout = timers.setTimeout = (action, ms = 0, ...args) => {
      const handle = {
        ref: () => handle,
        unref: () => handle,
        refresh: () => {
          handle.timer?.cancel();
          handle.timer = this.after(ms / 1000, () => action(...args));
          return handle;
        },
      };
      return handle.refresh();
    };
    globalThis.clearTimeout = timers.clearTimeout = (handle) => (handle?.timer ? handle.timer.cancel() : clearReal(handle));
    // Its one interval ends the last poll of an upgrade, which happens while this clock stands still.
    globalThis.setInterval = (action) => repeatReal(action, 1);
  }
}

// Timers that end together, such as those of one room or one turn.
export class Timers {
  #clock;
  #started = [];

  constructor(clock) {
    this.#clock = clock;
  }

  after(seconds, action) {
    return this.#keep(this.#clock.after(seconds, action));
  }

  every(seconds, action) {
    return this.#keep(this.#clock.every(seconds, action));
  }

  // Never resolves once cancelled, which ends the async function that waits for it.
  sleep(seconds) {
    return new Promise((resolve) => this.after(seconds, resolve));
  }

  cancelAll() {
    for (const timer of this.#started.splice(0)) timer.cancel();
  }

  #keep(timer) {
    this.#started = [...this.#started.filter((other) => other.active), timer];
    return timer;
  }
}
