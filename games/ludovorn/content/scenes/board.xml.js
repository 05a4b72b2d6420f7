// The spots of the path, where the path module puts them.
import { join } from '#content/svg';
import { centreOf, spots } from '../path.js';

const kLastTrack = 50;

function spot([column, row], index) {
  const [x, y] = centreOf([column, row]);
  const isHome = index > kLastTrack;
  const tint = index === 0 ? '@startTile' : isHome ? '@homeTile' : '@tileDim';
  const size = index === spots.length - 1 ? 150 : 62;
  const label = index === 0 ? ' text="START"' : '';
  return `<Spot pos="${x} ${y}" size="${size}" tint="${tint}"${label}/>`;
}

export default () => `<library>
  <template name="Spot" tint="@tileDim" text="">
    <node id="spot">
      <image id="bg" sprite="ludovorn/tile" anchor="fill" size="0" color="{tint}"/>
      <image id="trail" sprite="ui/ring" anchor="fill" size="0" scale="0" color="@ink">
        <animator>
          <state name="ripple" seconds="0.45">
            <track property="scale" keys="0:0.5 0.45:1.6" ease="OutCubic"/>
            <track property="alpha" keys="0:1 0.45:0"/>
          </state>
        </animator>
      </image>
      <text id="Xtext" anchor="fill" inset="3" text="{text}" font="20" min-font="11" bold="true" color="@ink"/>
      <image id="BombObject" sprite="ludovorn/bomb" size="54" active="false" pulse="1.08 1.4"/>
      <image id="explonObject" sprite="ludovorn/blast" size="190" active="false" appear="pop" order="8" spin="40"/>
    </node>
  </template>

  <template name="Path">
    <node>${join(spots.map(spot))}</node>
  </template>
</library>`;
