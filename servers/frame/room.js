import { Timers } from './clock.js';
import { ensure } from './refusal.js';

// A player's place in a room. A game keeps what else it knows about the player here.
export class Seat {
  left = false;

  constructor(room, index, player) {
    const { id, name, avatar, isBot, wallet } = player;
    Object.assign(this, { room, index, player, id, name, avatar, isBot, wallet });
  }

  get connected() {
    return this.player.connected;
  }

  send(event, data, options) {
    if (this.player.seat === this) this.player.send(event, data, options);
  }
}

// One match. A game extends it.
export class Room {
  seats = [];

  // `humans` is how many people are expected; opponents get the other seats.
  constructor(server, { id, size, humans = 1 }) {
    Object.assign(this, { server, id, size, humans });
    this.random = server.random.fork(id);
    this.timers = new Timers(server.clock);
  }

  get full() {
    return this.seats.length >= this.size;
  }

  get everyoneArrived() {
    return this.seats.filter((seat) => !seat.isBot).length >= Math.min(this.humans, this.size);
  }

  seatOf(playerId) {
    return this.seats.find((seat) => seat.id === playerId);
  }

  // The next seat round the table that has not left and passes the test; this same seat where it is the only one.
  nextSeat(seat, eligible = () => true) {
    const round = [...this.seats.slice(seat.index + 1), ...this.seats.slice(0, seat.index + 1)];
    return round.find((other) => !other.left && eligible(other));
  }

  sit(player) {
    ensure(!this.full, `room ${this.id} is full`);
    player.seat = new Seat(this, this.seats.length, player);
    this.seats.push(player.seat);
    return player.seat;
  }

  addBot() {
    return this.sit(this.server.players.bot());
  }

  fillWithBots() {
    while (!this.full) this.addBot();
  }

  // To every seat that has not left. `data` may be a function of the seat.
  broadcast(event, data, { except, ...options } = {}) {
    for (const seat of this.seats) {
      if (seat === except || seat.left || seat.isBot) continue;
      seat.send(event, typeof data === 'function' ? data(seat) : data, options);
    }
  }
}

// Rooms stay after their match, so that a late player can be told how it ended.
export class Rooms extends Map {
  // Seats the client's player, in a room from `create()` if there is none of this id, or finds the seat they had.
  enter(client, id, create) {
    ensure(client.player, 'joined before authenticating');
    if (!this.has(id)) this.set(id, create());
    const room = this.get(id);
    const earlier = room.seatOf(client.player.id);
    client.player.seat = earlier ?? room.sit(client.player);
    return { room, seat: client.player.seat, returning: earlier !== undefined };
  }
}
