import { createHmac } from 'node:crypto';

import { ensure } from './refusal.js';

const PEOPLE = ['Asha', 'Bharat', 'Chitra', 'Dev', 'Esha', 'Farhan'];
const OPPONENTS = ['Kabir', 'Meera', 'Nikhil', 'Priya', 'Rohan', 'Sana', 'Tara', 'Vikram', 'Zoya', 'Arjun', 'Isha'];
const STARTING_BALANCE = 1000;

// Play money, counted in hundredths so that sums stay exact.
export class Wallet {
  #hundredths = 0;

  constructor(balance) {
    this.balance = balance;
  }

  get balance() {
    return this.#hundredths / 100;
  }

  set balance(amount) {
    this.#hundredths = Math.round(amount * 100);
  }

  credit(amount) {
    ensure(amount >= 0, `cannot pay out ${amount}`);
    this.#hundredths += Math.round(amount * 100);
  }

  // Takes nothing, and says so, where the balance is too low.
  debit(amount) {
    ensure(amount >= 0, `cannot charge ${amount}`);
    const hundredths = Math.round(amount * 100);
    if (hundredths > this.#hundredths) return false;
    this.#hundredths -= hundredths;
    return true;
  }
}

// A person or a computer opponent. It outlives its connections.
export class Player {
  client = null; // the latest connection, while it lasts
  seat = null;
  launch = {}; // the options its launch record was made from
  record = {}; // and that record

  constructor({ id, name, avatar, token, isBot, balance }) {
    Object.assign(this, { id, name, avatar, token, isBot });
    this.wallet = new Wallet(balance);
  }

  get connected() {
    return this.client !== null;
  }

  // Lost where the player is away, as on a real server.
  send(event, data, options) {
    this.client?.send(event, data, options);
  }
}

export class Players {
  #server;
  #byId = new Map();
  #bots = 0;
  #named = 0;

  constructor(server) {
    this.#server = server;
  }

  get(id) {
    return this.#byId.get(id);
  }

  // Person 1 has the id "player1".
  person(number, id = `player${number}`) {
    return this.get(id) ?? this.#add(id, this.#given() ?? PEOPLE[(number - 1) % PEOPLE.length], false);
  }

  // A new opponent each time: "bot1", "bot2", ...
  bot() {
    const name = this.#given() ?? OPPONENTS[this.#bots % OPPONENTS.length];
    return this.#add(`bot${++this.#bots}`, name, true);
  }

  // The option `names` hands its names out in turn to people and opponents alike, as they come.
  #given() {
    const { names } = this.#server.options;
    return Array.isArray(names) && names.length > 0 ? String(names[this.#named++ % names.length]) : undefined;
  }

  #add(id, name, isBot) {
    const { url, settings, options } = this.#server;
    const part = (value) => Buffer.from(JSON.stringify(value)).toString('base64url');
    const claims = `${part({ alg: 'HS256', typ: 'JWT' })}.${part({ sub: id })}`;
    const token = `${claims}.${createHmac('sha256', settings.apiKey).update(claims).digest('base64url')}`;
    const avatar = `${url}avatars/${encodeURIComponent(id)}.png`;
    const player = new Player({ id, name, avatar, token, isBot, balance: options.balance ?? STARTING_BALANCE });
    this.#byId.set(id, player);
    return player;
  }
}
