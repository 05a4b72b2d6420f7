import { jsonOrText, seal, textOf, unseal } from './envelope.js';
import { cut } from './faults.js';

// One Socket.IO connection.
export class Client {
  player = null; // once identified
  claimedId = ''; // the player its first events name, so that a script can address it without any rules
  connected = true;
  joined = false; // it sent its join
  hangUpDrawn = false; // whether, and when, the server closes it has been settled
  loginDrawn = false; // whether, and how late, its authentication is answered has been settled
  heldLogin = null; // its authentication, left unanswered
  turnedAway = false; // its authentication brought a token that had expired
  stale = false; // its late authentication came after it had gone, or been replaced: nothing more from it is taken
  #server;

  constructor(server, socket, number) {
    this.#server = server;
    this.socket = socket;
    this.number = number;
    this.key = server.settings[server.game.key];
  }

  get id() {
    return this.socket.id;
  }

  get playerId() {
    return this.player?.id ?? this.claimedId;
  }

  get seat() {
    return this.player?.seat ?? null;
  }

  get room() {
    return this.seat?.room ?? null;
  }

  // Makes this the player's connection. Null for an unknown player, a wrong token, or one that has expired by the time
  // a later connection brings it (frame/server.js).
  authenticate(playerId, token) {
    const player = this.#server.players.get(playerId);
    if (!player || player.token !== token) return null;
    if (this.player !== player && this.#server.tokenExpired(player, this)) return null;
    return this.identify(playerId);
  }

  // The same, for a game that sends its token later.
  identify(playerId) {
    this.player = this.#server.players.get(playerId) ?? null;
    if (this.player) this.player.client = this;
    return this.player;
  }

  // In an envelope unless the game lists the event in `plainSent`. `raw` sends the value itself, whatever its type.
  // The answer to a keep-alive may be held back, or left unsent (frame/keep_alive.js).
  // `onSent` is told when it goes on the wire, which a fault may put off.
  send(event, data = '', options = {}) {
    const { key = this.key, plain = this.#server.game.plainSent.includes(event), raw = false, onSent } = options;
    const server = this.#server;
    const held = event === server.game.pongEvent ? server.keepAlive.hold(this) : 0;
    if (held === null) return;
    if (held > 0) server.clock.after(held, () => this.#deliver(event, data, { key, plain, raw, onSent }));
    else this.#deliver(event, data, { key, plain, raw, onSent });
  }

  #deliver(event, data, { key, plain, raw, onSent }) {
    const server = this.#server;
    const text = textOf(data);
    const sealed = !plain && !raw;
    const argument = raw ? data : sealed ? seal(text, key, server.settings.dataIv) : text;
    server.faults.pass('sent', this, event, () => {
      if (!this.connected) return;
      server.note('sent', this, { event, sealed, data: typeof data === 'string' ? data : JSON.parse(text) });
      this.socket.emit(event, argument);
      onSent?.();
    });
  }

  // What an argument holds: the record in an envelope, or the argument itself.
  open(event, argument) {
    const { game, settings } = this.#server;
    const text = game.plainReceived.includes(event) ? undefined : unseal(argument, this.key, settings.dataIv);
    const data = text === undefined ? argument : jsonOrText(text);
    this.claimedId ||= String(data?.playerID ?? data?.playerId ?? data?.userID ?? '');
    return { event, sealed: text !== undefined, data };
  }

  // The server's own, orderly disconnect. The client may well come back on a new connection.
  disconnect() {
    this.socket.disconnect();
  }

  // The transport breaks under the connection, without a goodbye.
  cut() {
    cut(this.socket.conn);
  }
}
