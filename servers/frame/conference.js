import { jsonOrText } from './envelope.js';
import { check, ensure } from './refusal.js';

export const CONFERENCE_PATH = '/conferenceapp';
const ROOM_SIZE = 8;
const RELAYED = {
  offer: { sdp: 'text' },
  answer: { sdp: 'text' },
  candidate: { candidate: 'text' },
  restart: {},
  bye: {},
};

// The signalling of voice chat (docs/voice.md): it tells the members of a room of each other and passes their messages
// on. No sound comes through here.
export function serveConference(server) {
  const members = new Set();
  let lastId = 0;
  const roomOf = (member) => [...members].filter((other) => other !== member && other.room === member.room);

  function join(member, message) {
    member.room = check(message, { type: 'text', room: 'text' }).room;
    const peers = roomOf(member).map(({ id }) => id);
    if (member.room === '') return member.send({ type: 'refused', reason: 'the room has no name' });
    if (peers.length >= ROOM_SIZE) return member.send({ type: 'refused', reason: 'the room is full' });
    members.add(member);
    member.send({ type: 'joined', id: member.id, peers });
  }

  function relay(member, { type, to, attempt, ...rest }) {
    ensure(Object.hasOwn(RELAYED, type), `no such message: ${type}`);
    check({ to, attempt, ...rest }, { to: 'int', attempt: 'int', ...RELAYED[type] });
    roomOf(member).find(({ id }) => id === to)?.send({ type, from: member.id, attempt, ...rest });
  }

  server.webSocket(CONFERENCE_PATH, (socket) => {
    const member = { id: ++lastId, send: (message) => socket.send(JSON.stringify(message)) };
    socket.on('message', (bytes) => {
      try {
        const message = jsonOrText(bytes.toString());
        ensure((message.type === 'join') !== members.has(member), '"join" comes first, and once');
        (message.type === 'join' ? join : relay)(member, message);
      } catch (error) {
        server.report(error, 'voice signalling');
      }
    });
    socket.on('error', () => socket.terminate());
    socket.on('close', () => {
      if (members.delete(member)) for (const other of roomOf(member)) other.send({ type: 'left', id: member.id });
    });
  });
}
