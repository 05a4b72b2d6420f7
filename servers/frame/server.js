import { Attendance } from './attendance.js';
import { avatarPng } from './avatar.js';
import { Choices } from './choices.js';
import { Client } from './client.js';
import { serveConference } from './conference.js';
import { holdsDisposedRecord, jsonOrText, seal, sealForApi, unseal } from './envelope.js';
import { Faults } from './faults.js';
import { KeepAlive } from './keep_alive.js';
import { contentJson, gameList, launchRecord } from './launch.js';
import { Lockstep } from './lockstep.js';
import { Players } from './players.js';
import { Random } from './random.js';
import { Refusal, check, ensure } from './refusal.js';
import { Rooms } from './room.js';
import { Web } from './web.js';

const DEFAULT_CONNECT_TIMEOUT = 20; // seconds, for a game whose client sets no connect timeout of its own
const PAST_THE_TIMEOUT = 1.5; // the longest hold of an accept, as a share of the client's connect timeout
const ACCEPT_CHANCE = 0.3; // for each new connection
const CONNECT_CHANCE = 0.15; // for each namespace connect
const PROBE_TIMEOUT = 10; // seconds that a client gives its move to WebSocket
const UPGRADE_CHANCE = 0.2; // for each move to WebSocket
const LATEST_LOGIN = 20; // seconds that an authentication's answer may be held
const LATE_LOGIN_CHANCE = 0.1; // for each connection's authentication
const UNANSWERED_LOGIN_CHANCE = 0.04; // for each connection's authentication
const LONGEST_TOKEN = 600; // seconds after a player's first authentication that the token may expire
const EXPIRY_CHANCE = 0.1; // for each player
const LONGEST_BEFORE_HANG_UP = 60; // seconds after a connection's first event
const HANG_UP_CHANCE = 0.2; // for each connection
const IN_AUTHENTICATION = 1; // seconds: a hang-up drawn sooner comes as the first event arrives, before its answer
const LONGEST_REFUSAL = 30; // seconds that a server may stay down
const REFUSAL_CHANCE = 0.1; // at each attempt outside a spell

// What every game's server has; the game adds the rules.
export class GameServer {
  clients = new Set();
  players = new Players(this);
  rooms = new Rooms();
  refusals = [];
  // Authentications that the server left unanswered ({player, connection, time, end}, `end` null while the connection
  // lasts), and those it turned away because the token had expired ({player, connection, time}).
  logins = { unanswered: [], expired: [] };
  history = { received: [], sent: [] };
  replies = new Map(); // event name to a script's answer, which takes the place of the rules
  #connections = 0;
  // Every connection so far, by its number and by the tag of its handshake: a choice's record names the one it acted
  // on, whose player may be known only later.
  #byNumber = new Map();
  #byTag = new Map();
  #refusingUntil = 0; // the end of a spell in which the server turns every attempt away
  #refused = false; // the last attempt was turned away

  constructor(game, { clock, seed, settings, options, engine, bundleVersion, tls, lockstep, scripted, keepHistory, verbose }) {
    Object.assign(this, { game, clock, seed, settings, options, bundleVersion, scripted, keepHistory, verbose });
    this.scheme = tls ? 'https' : 'http';
    this.random = new Random(seed);
    this.choices = new Choices(this.random, options?.choices, clock);
    this.faults = new Faults(clock);
    this.attendance = new Attendance(clock);
    this.keepAlive = new KeepAlive(this);
    this.web = new Web(this, { tls, engine });
    clock.onError = (error) => this.report(error, 'a timer');
    process.on('unhandledRejection', (error) => this.report(error, 'an async step'));
    if (lockstep) {
      clock.takeOverTimeouts();
      this.lockstep = new Lockstep(clock);
      this.web.io.engine.on('connection', (session) => this.lockstep.watch(session));
    }
    this.web.io.on('connection', (socket) => this.#onConnection(socket));

    this.route('GET', '/test/check-internet', () => ({ body: { status: true } }));
    this.route('GET', '/content.json', () => ({ body: contentJson(this) }));
    this.route('GET', '/api/v1/tindara-match-list', () => ({ body: { data: this.sealForApi(gameList(this)) } }));
    this.route('GET', '/avatars/*', ({ path }) => ({ headers: { 'content-type': 'image/png' }, body: avatarPng(path) }));
    serveConference(this);
  }

  async listen(port) {
    this.port = await this.web.listen(port);
    this.url = `${this.scheme}://127.0.0.1:${this.port}/`;
    this.rules = this.game.create(this);
  }

  // `handler({method, path, query, headers, body, data})` returns {status, headers, body}. A path may end in "*".
  route(method, path, handler) {
    this.web.route(method, path, handler);
  }

  // `onConnection` gets a socket of the ws package.
  webSocket(path, onConnection) {
    this.web.webSocket(path, onConnection);
  }

  launchRecord(options = {}) {
    return launchRecord(this, options);
  }

  seal(data, key = this.settings[this.game.key]) {
    return seal(data, key, this.settings.dataIv);
  }

  unseal(envelope, key = this.settings[this.game.key]) {
    return unseal(envelope, key, this.settings.dataIv);
  }

  sealForApi(data) {
    return sealForApi(data, this.settings);
  }

  // To every identified connection. `data` may be a function of the player.
  broadcast(event, data, options) {
    for (const client of this.clients) {
      if (client.player) client.send(event, typeof data === 'function' ? data(client.player) : data, options);
    }
  }

  // A client's fault, or our own: either way someone must look.
  report(error, where) {
    const text = `${where}: ${error instanceof Refusal ? error.message : (error?.stack ?? error)}`;
    this.refusals.push(text);
    console.error(`[${this.game.name} server] REFUSED ${text}`);
  }

  note(direction, client, message) {
    if (!this.keepHistory && !this.verbose) return;
    const entry = { ...structuredClone(message), player: client.playerId, connection: client.number, time: this.clock.now };
    if (this.keepHistory) this.history[direction].push(entry);
    if (!this.verbose) return;
    const data = JSON.stringify(entry.data, (key, value) => (/^auth$|auth_?token/i.test(key) ? '***' : value));
    console.error(`[${entry.time.toFixed(2)}] ${direction} ${entry.player} ${entry.event} ${data}`);
  }

  // How long the polling handshake of a new connection takes (`any.slowAccept`), and then its namespace connect
  // (`any.slowConnect`): each up to and past the time that the client gives an attempt, after which it tries again.
  // `tag` is the handshake's: the connection has no number yet.
  acceptDelay(tag) {
    return this.choices.amount('any.slowAccept', this.#connectTimeout() * PAST_THE_TIMEOUT, ACCEPT_CHANCE, { tag });
  }

  connectDelay(tag) {
    return this.choices.amount('any.slowConnect', this.#connectTimeout() * PAST_THE_TIMEOUT, CONNECT_CHANCE, { tag });
  }

  // How long the move of a connection to WebSocket is held (`any.slowUpgrade`): past the client's probe, which then
  // stays on polling.
  upgradeDelay(tag) {
    return this.choices.amount('any.slowUpgrade', PROBE_TIMEOUT * PAST_THE_TIMEOUT, UPGRADE_CHANCE, { tag });
  }

  // The player of the connection that a choice acted on, once it has named one; null for a choice that acted on every
  // connection, or on an attempt that was given up before it became a connection.
  whose(choice) {
    const client = choice.connection !== undefined ? this.#byNumber.get(choice.connection) : this.#byTag.get(choice.tag);
    return client?.playerId || null;
  }

  #connectTimeout() {
    return this.game.connectTimeoutSeconds || DEFAULT_CONNECT_TIMEOUT;
  }

  // Attempts to connect may be turned away, any number in a row, as a server that is down or restarting does: now and
  // then a spell begins, and every attempt until it ends is refused (`any.refuses`, its value the spell's seconds),
  // whoever makes it. The first attempt after a spell is taken.
  refuses() {
    if (this.clock.now < this.#refusingUntil) return true;
    const seconds = this.#refused ? 0 : this.choices.amount('any.refuses', LONGEST_REFUSAL, REFUSAL_CHANCE);
    this.#refused = seconds > 0;
    if (this.#refused) this.#refusingUntil = this.clock.now + seconds;
    return this.#refused;
  }

  // Now, or in lockstep when the test next says what time it is.
  inTurn(client, action, tag = '') {
    if (this.lockstep) this.lockstep.defer(client, action, tag);
    else action();
  }

  #guarded(where, action) {
    try {
      action()?.catch?.((error) => this.report(error, where));
    } catch (error) {
      this.report(error, where);
    }
  }

  #onConnection(socket) {
    const client = new Client(this, socket, ++this.#connections);
    this.#byNumber.set(client.number, client);
    const tag = socket.handshake.query.lockstep;
    if (tag) this.#byTag.set(tag, client);
    this.inTurn(client, () => {
      this.clients.add(client);
      if (!this.scripted) this.#guarded('connect', () => this.rules.connect?.(client));
    });
    socket.use(([event, argument = null, ...extra]) => {
      if (!socket.connected) return; // as the library does for its own listeners
      const message = client.open(event, argument);
      this.inTurn(client, () => {
        if (extra.length > 0) this.report(new Refusal('more than one argument'), event);
        this.note('received', client, message);
        if (this.#mayHangUp(client)) return;
        if (this.#isHeldUp(client, event)) return;
        const early = this.#opening(client, event);
        const late = this.#loginDelay(client, event);
        if (late === null) return;
        // A late authentication, and what waits behind it, is dropped where its connection has gone meanwhile, or the
        // player has come back on a newer one: its disconnect has been handled, or the player has gone on without it.
        const handle = () => {
          if (late > 0 && (!client.connected || this.#isReplaced(client))) client.stale = true;
          if (client.stale) return;
          // Joined from the moment the server takes the join: a join held behind a late authentication is not yet.
          if (this.game.opening.joins.includes(event)) this.attendance.joined(client);
          this.#guarded(`"${event}" from ${client.playerId}`, () => this.#handle(client, message, early));
        };
        this.faults.pass('received', client, event, handle, late);
      });
    });
    socket.on('disconnect', () => this.inTurn(client, () => this.#onDisconnect(client)));
  }

  // Within one connection the join comes first: a server acts on nothing else from a socket that has not joined.
  #opening(client, event) {
    const { joins, beforeJoin } = this.game.opening;
    if (joins.includes(event)) client.joined = true;
    if (this.scripted || client.joined || beforeJoin.includes(event)) return '';
    return `"${event}" came before the connection's ${[...beforeJoin.filter((name) => name !== 'ping'), joins[0]].join(' and ')}`;
  }

  // Any connection may be closed from the server's side, at any moment of it: as its authentication arrives, before
  // that is answered; in the search, in the match or after its end; and the connection that follows as well. The
  // moment is drawn as a connection's first event arrives (`any.hangsUp`, the seconds after it), and the manner when
  // it strikes: an orderly disconnect, or a transport that is cut (`any.cutsLine`). True if it strikes at once.
  #mayHangUp(client) {
    if (this.scripted || client.hangUpDrawn) return false;
    client.hangUpDrawn = true;
    const about = { connection: client.number };
    const seconds = this.choices.amount('any.hangsUp', LONGEST_BEFORE_HANG_UP, HANG_UP_CHANCE, about);
    if (!seconds) return false;
    const hangUp = () => {
      if (!client.connected) return;
      if (this.choices.take('any.cutsLine', 0.5, about)) client.cut();
      else client.disconnect();
    };
    if (seconds < IN_AUTHENTICATION) {
      hangUp();
      return true;
    }
    this.clock.after(seconds, hangUp);
    return false;
  }

  // A connection's authentication (the join, in a game whose join carries the token) may be answered late
  // (`any.authLate`, the seconds), or not at all (`any.authUnanswered`): the server then acts on it never, and on what
  // follows it on that connection only after it. Seconds to hold it, or null to leave it unanswered.
  #loginDelay(client, event) {
    if (this.scripted || client.loginDrawn || event !== this.#authentication()) return 0;
    client.loginDrawn = true;
    const about = { connection: client.number };
    if (this.choices.take('any.authUnanswered', UNANSWERED_LOGIN_CHANCE, about)) {
      client.heldLogin = { player: client.playerId, connection: client.number, time: this.clock.now, end: null };
      this.logins.unanswered.push(client.heldLogin);
      return null;
    }
    return this.choices.amount('any.authLate', LATEST_LOGIN, LATE_LOGIN_CHANCE, about);
  }

  // Behind an authentication left unanswered the server takes nothing more from that connection but what may come before
  // a join, the keep-alive among it.
  #isHeldUp(client, event) {
    return client.heldLogin !== null && !this.game.opening.beforeJoin.includes(event);
  }

  #isReplaced(client) {
    const latest = this.players.get(client.playerId)?.client;
    return Boolean(latest) && latest !== client && latest.number > client.number;
  }

  #authentication() {
    const { joins, beforeJoin } = this.game.opening;
    return [...joins, ...beforeJoin].includes('authPlayer') ? 'authPlayer' : joins[0];
  }

  // A token may expire: from a moment drawn at a player's first authentication (`any.tokenExpires`, the seconds after
  // it), every authentication on a later connection is turned away. True where this one is.
  tokenExpired(player, client) {
    if (this.scripted) return false;
    if (player.firstConnection === undefined) {
      player.firstConnection = client.number;
      const seconds = this.choices.amount('any.tokenExpires', LONGEST_TOKEN, EXPIRY_CHANCE, { connection: client.number });
      player.tokenExpiresAt = seconds ? this.clock.now + seconds : Infinity;
    }
    if (client.number === player.firstConnection || this.clock.now < player.tokenExpiresAt) return false;
    this.logins.expired.push({ player: player.id, connection: client.number, time: this.clock.now });
    client.turnedAway = true;
    return true;
  }

  #handle(client, { event, sealed, data }, early) {
    ensure(!holdsDisposedRecord(data), 'a record that was disposed before it was sent');
    if (this.replies.has(event)) return this.replies.get(event)(client, data);
    if (this.scripted) return;
    ensure(Object.hasOwn(this.rules.events, event), 'no such event');
    ensure(!early, early);
    ensure(sealed || this.game.plainReceived.includes(event), 'not an envelope');
    const shape = this.game.shapes[event];
    const value = !sealed && typeof shape === 'object' ? jsonOrText(data) : data;
    return this.rules.events[event](client, shape ? check(value, shape) : value);
  }

  #onDisconnect(client) {
    client.connected = false;
    if (client.heldLogin) client.heldLogin.end = this.clock.now;
    this.clients.delete(client);
    this.attendance.lost(client);
    // A player who is back on a newer connection has not gone anywhere.
    if (client.player && client.player.client !== client) return;
    if (client.player) client.player.client = null;
    if (!this.scripted) this.#guarded('disconnect', () => this.rules.disconnect?.(client));
  }
}
