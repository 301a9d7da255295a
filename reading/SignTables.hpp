#pragma once
// The fixed knowledge about the twelve Moon signs (Rashis). Every table has
// twelve entries in zodiac order: 0 = Mesha (Aries) .. 11 = Meena (Pisces).
// Runs of two or more spaces inside some entries belong to the text.

#include <array>
#include <string_view>

#include "engine/VedicEngine.hpp"

namespace reading {

using SignTable = std::array<std::string_view, 12>;

// clang-format off
// Sanskrit sign name; the key of the Moon and Saturn signs: the engine's
// own names, which its Moon chart returns
inline constexpr SignTable VedicNames = engine::SanskritSignNames;

// English sign name; also the key of the sign picture
inline constexpr SignTable EnglishNames = std::to_array<std::string_view>({
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"});

// planet that rules the sign
inline constexpr SignTable RulingPlanets = std::to_array<std::string_view>({
    "Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
    "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"});

// the sign's symbol
inline constexpr SignTable Symbols = std::to_array<std::string_view>({
    "The Ram", "The Bull", "The Twins", "The Crab", "The Lion", "The Virgin",
    "The Balance", "The Scorpion", "The Archer", "The Crocodile", "The Water Carrier", "The Double Fish"});

// element (shown as the inborn nature)
inline constexpr SignTable Elements = std::to_array<std::string_view>({
    "Fire", "Earth", "Air", "Water", "Fire", "Earth",
    "Air", "Water", "Fire", "Earth", "Air", "Water"});

// colour of the sign
inline constexpr SignTable SignColors = std::to_array<std::string_view>({
    "Red, Brown, Copper", "White", "Green", "Pink", "White", "Multicolored",
    "Black", "Reddish Brown", "Yellowish brown", "Multicolored", "Deep Brown", "Blue"});

// movable, fixed or mixed
inline constexpr SignTable SignTypes = std::to_array<std::string_view>({
    "Movable", "Fixed", "Mixed", "Movable", "Fixed", "Mixed",
    "Movable", "Fixed", "Mixed", "Movable", "Fixed", "Mixed"});

// male or female sign
inline constexpr SignTable Genders = std::to_array<std::string_view>({
    "Male", "Female", "Female", "Female", "Male", "Female",
    "Male", "Female", "Male", "Female", "Male", "Female"});

// best period of activity
inline constexpr SignTable ActivityPeriods = std::to_array<std::string_view>({
    "Night", "Night", "Night", "Night", "Day", "Day",
    "Day", "Day", "Night", "Night", "Day", "Day"});

// barren, semi-fruitful or fruitful
inline constexpr SignTable FertilityClasses = std::to_array<std::string_view>({
    "Barren", "Semi-Fruitful", "Barren", "Fruitful", "Barren", "Barren",
    "Semi-Fruitful", "Fruitful", "Semi-Fruitful", "Barren", "Semi-Fruitful", "Fruitful"});

// caste of the sign
inline constexpr SignTable Castes = std::to_array<std::string_view>({
    "Kshatriya", "Vaisya", "Sudra", "Brahmana", "Kshatriya", "Vaisya",
    "Sudra", "Brahmana", "Kshatriya", "Vaisya", "Sudra", "Brahmana"});

// Dwara, Bahya or Garbha
inline constexpr SignTable Positions = std::to_array<std::string_view>({
    "Dwara", "Bahya", "Garbha", "Dwara", "Bahya", "Garbha",
    "Dwara", "Bahya", "Garbha", "Dwara", "Bahya", "Garbha"});

// mineral, vegetable or animal
inline constexpr SignTable Constituents = std::to_array<std::string_view>({
    "Mineral (Dhatu)", "Vegetable (Moola)", "Animal (Jeeva)", "Mineral (Dhatu)", "Vegetable (Moola)", "Animal (Jeeva)",
    "Mineral (Dhatu)", "Vegetable (Moola)", "Animal (Jeeva)", "Mineral (Dhatu)", "Vegetable (Moola)", "Animal (Jeeva)"});

// lucky days of the week
inline constexpr SignTable LuckyDayLists = std::to_array<std::string_view>({
    "Monday, Tuesday", "Thursday, Friday", "Monday, Wednesday", "Monday, Thursday", "Sunday, Monday", "Wednesday, Friday",
    "Friday, Wednesday, Thursday", "Monday, Tuesday, Thursday", "Sunday, Thursday", "Saturday, Wednesday", "Thursday, Friday, Saturday", "Thursday, Monday, Tuesday"});

// lucky numbers
inline constexpr SignTable LuckyNumberLists = std::to_array<std::string_view>({
    "9, 1", "2, 8", "3, 7", "2, 7, 9", "1, 4, 5, 9", "2, 3, 5, 6",
    "1, 2, 4", "3, 7, 9", "3, 5, 6, 8", "6, 8, 9", "2, 3, 7, 9", "1, 3, 4"});

// lucky direction
inline constexpr SignTable BestDirections = std::to_array<std::string_view>({
    "East", "South", "West", "North", "East", "South",
    "West", "North", "East", "South", "West", "North"});

// lucky colours
inline constexpr SignTable LuckyColorLists = std::to_array<std::string_view>({
    "Red, Brown, Copper", "Pink, Green", "Yellow, Purple, Blue", "White, Red, Yellow", "Orange, Red, Green", "Green",
    "White, Green, Yellow", "Brown, Red, Yellow, White", "Yellow, Gray, Brown", "Black, Blue", "Blue, Black", "Pink, Cream"});

// lucky gemstone
inline constexpr SignTable LuckyGemstones = std::to_array<std::string_view>({
    "Coral", "Diamond", "Emerald", "Pearl", "Ruby", "Emerald",
    "Diamond", "Coral", "Yellow Sapphire", "Blue Sapphire", "Blue Sapphire", "Yellow Sapphire"});

// part of the body
inline constexpr SignTable BodyParts = std::to_array<std::string_view>({
    "Head", "Face", "Shoulders", "Chest", "Heart & Stomach", "Abdomen",
    "Lower Abdomen & Groin", "External Genitalia", "Thighs", "Knees", "Calves", "Feet"});

// general stature
inline constexpr SignTable Physiques = std::to_array<std::string_view>({
    "Short", "Short", "Even", "Even", "Tall", "Tall",
    "Tall", "Tall", "Even", "Even", "Short", "Short"});

// physical appearance
inline constexpr SignTable LooksTexts = std::to_array<std::string_view>({
    /*  0 */ "You may be slim and of medium complexion. You have a long neck and sharp features. You may have a mole or birthmark on your forehead. You have round eyes under thick and bushy eyebrows.",
    /*  1 */ "You are attractive and beautiful. You may usually be on the shorter side and have a broad body. You are fair and with beautiful eyes and hair. You have the looks to go with your intelligence.",
    /*  2 */ "You are tall slim and good looking. You may have curly hair and an elevated nose. Generally Geminians have attractive features.",
    /*  3 */ "You have a medium stature and may be a bit stout. You look healthy and have a round face with large eyes. You have large hands and feet.",
    /*  4 */ "You are tall  and have broad squarely built shoulders. You have prominent cheeks and small brown eyes. You have a commanding personality.",
    /*  5 */ "You are tall and slim with sharp features. You have very beautiful looks with a lovely complexion and beautiful almond shaped eyes.",
    /*  6 */ "You are tall and thin. You may have a raised nose. You are good looking with good complexion. You have a sweet smile and a slender proportionate body.",
    /*  7 */ "You have broad body shape. You may be tall and beautiful. You have engaging eyes and a fair complexion.",
    /*  8 */ "You may be medium to tall and well built. You have a broad face and large teeth. You have a long nose and beautiful eyes. You have a charming and magnetic personality.",
    /*  9 */ "You have beautiful eyes. Your slender waist will be the envy of everyone. You may not be very good looking.",
    /* 10 */ "You have a fair complexion. Your well-formed body is proportional all over. You will always look young and sensual. You are thin and are loose-jointed. You have a broad forehead with a long nose and penetrating deep eyes.",
    /* 11 */ "You have the perfect body with the right nose, eyes and mouth. You are handsome, slim and attractive. You have a high forehead with deep penetrating eyes."});

// human nature
inline constexpr SignTable NatureTexts = std::to_array<std::string_view>({
    /*  0 */ "You are very independent and dynamic. You like to be the first in everything you do and you are happiest when you are leading the way. Your energy is remarkable and you rarely sit still for long. You are courageous and do not hesitate to face hard situations. You are honest and straightforward, and you say what you think without hiding behind polite words. At times this frankness may hurt the people around you, though you never mean any harm. You are quick to anger but equally quick to forgive and forget. Patience is not your strong point; you may start many projects without finishing them. You love challenges and competition brings out the best in you. You are generous with your friends and protective of the people you love. You need freedom to act in your own way and you dislike being told what to do. Learning to slow down and listen will make you even more successful.",
    /*  1 */ "You have a powerful and commanding personality. You are steady, reliable and patient, and people trust you because you keep your word. Once you have made up your mind it is very difficult to change it, and you can be stubborn when others push you. You love comfort, good food, music and beautiful surroundings. You are sensual and enjoy the pleasures of life. You work slowly but surely and you finish whatever you begin. Security matters a great deal to you, both in money and in relationships. You are loyal and affectionate, although you may be possessive about the people and things you love. You are very calm by nature, but when you are finally provoked your anger can be fierce.",
    /*  2 */ "You have an analytical mind. You are curious about everything and love to learn new things. You are witty, smart and a wonderful talker who can hold the attention of any gathering. You adapt quickly to new places. Your mind works fast and you can handle several tasks at the same time. You may get bored very easily and often look for change and variety. You are friendly and sociable, and you make friends wherever you go. At times you may appear restless or inconsistent, because your interests keep changing. You are good with words and ideas, and writing, teaching and trade suit you. Learning to focus on one thing at a time will help you succeed.",
    /*  3 */ "You are a patient person and very emotional. Your feelings run deep and you are very easily hurt, though you may hide it behind a tough shell. You are caring, sympathetic and protective, and you look after the people you love. Home and family are the centre of your world. You have a strong memory and you cling on to the past. Your moods may change like the phases of the Moon, and at times you may withdraw into yourself. You have a powerful intuition and can sense what others feel. You are careful with money and like to save for a rainy day. You are loyal to your friends and they can always count on you for help.",
    /*  4 */ "You are a leader and can never take orders. You are proud, confident and full of life, and you naturally draw attention and admiration wherever you go. You are generous and warm-hearted, and you love to give gifts and help people who are in need. You have a strong sense of honour and dignity, and you expect others to respect you. Flattery pleases you and you may be hurt when your efforts are not praised. You are creative and love the theatre, the arts and all forms of entertainment. You are loyal to those you love and you defend them fiercely. At times you may be arrogant or bossy, and you may find it difficult to admit your mistakes. Your courage and optimism inspire the people around you to do their best.",
    /*  5 */ "You are practical and polished. You pay attention to every detail and you like everything to be neat and in its proper place. You are intelligent, methodical and hard working, and you take your duties seriously. You have a sharp and critical mind that quickly notices mistakes, both in your own work and in the work of others. You are modest and do not like to show off your talents. You are helpful and like to be of service to other people. You may worry too much about small things and this may make you nervous and tense. You are careful with money and do not spend it without thinking. You are reserved among strangers, but with your close friends you are warm, loyal and witty. Health, diet and cleanliness are important to you. You prefer facts to feelings and logic to emotion. Learning to accept imperfection will bring you greater peace of mind.",
    /*  6 */ "Justice means everything to you. You cannot bear to see anyone treated unfairly, and you always try to see both sides of a question. You are charming, polite and diplomatic, and you get along well with almost everyone. You love beauty, harmony and balance in every part of your life. You have refined tastes and enjoy art, music and elegant surroundings. You dislike quarrels and will go out of your way to keep the peace. Because you weigh every option so carefully, you may find it hard to make decisions. You need companionship and you are at your best when you share your life with a partner. You are romantic and idealistic in love. At times you may depend too much on the opinions of others. Learning to trust your own judgment will make you stronger and happier.",
    /*  7 */ "Mysterious is the first word that comes to mind about this moon sign. You are intense, passionate and determined, and you feel everything very deeply. You keep your thoughts and feelings to yourself and do not easily reveal your secrets. You have a sharp and penetrating mind that can see through people and situations. Once you set a target, nothing can stop you from reaching it. You are loyal and devoted to those you love, but you never forget an injury and can be jealous and possessive. You are brave and resourceful in any crisis, and you have great powers of endurance. You are interested in the hidden side of life, in research, medicine and the occult. Your magnetic personality attracts people, although they may find you hard to understand. Learning to forgive will free you from much needless pain.",
    /*  8 */ "You are very optimistic and spontaneous by nature. You love freedom, travel and adventure, and you are always ready to explore new places and new ideas. You are honest, cheerful and generous, and your good humour lifts the spirits of everyone around you. You are interested in philosophy, religion and higher learning. You speak your mind frankly, sometimes without thinking of the effect of your words. You dislike routine and any kind of restriction. Your faith in life helps you to come through every difficulty.",
    /*  9 */ "You want to achieve a lot in life. You are ambitious, disciplined and patient, and you are willing to work hard for many years to reach your goals. You are practical and realistic, and you plan every step carefully. You respect tradition, authority and the wisdom of older people. You are responsible and reliable, and people depend on you in need. You may appear serious and reserved, but you have a dry sense of humour that your close friends enjoy. You are careful with money and build your wealth slowly and steadily. At times you may be too hard on yourself and on others, and you may worry about the future. Success often comes to you later in life. Learning to relax and enjoy the present will bring you real happiness.",
    /* 10 */ "You are a thinker, philosopher and an idealist. You are original and inventive, and you are often ahead of your time. You care deeply about humanity as a whole and want to make the world a better place. You are friendly and open-minded, and you have friends from every walk of life. You value your freedom and independence very highly. You may appear detached or aloof, as you prefer reason to emotion. You can be stubborn about your ideas and may resist the advice of others. You are interested in science, technology and new ways of doing things. You are honest and loyal, and you stand by your principles whatever the cost.",
    /* 11 */ "You are very creative and soft by nature. You are kind, gentle and compassionate, and you feel the suffering of others as if it were your own. You have a rich imagination and a deep love of music, poetry and art. Your intuition is strong and you often sense things before they occur. You are spiritual and may be drawn to prayer, meditation and service to others. You are easily influenced by the people around you and may find it hard to say no. At times you may escape into daydreams rather than face hard realities. You are generous and forgiving, and you rarely hold a grudge. You need a calm, peaceful and loving home to feel safe. Learning to set firm limits will protect your sensitive heart."});

// career and finance
inline constexpr SignTable CareerTexts = std::to_array<std::string_view>({
    /*  0 */ "You are ambitious by nature. You do well as an engineer, surgeon, soldier or officer. You prefer to run your own business. Money comes fast to you, but it may go just as fast.",
    /*  1 */ "You love spending on luxurious things. You will do well in professions that need you to be stable and methodical. Administrative jobs are the most suitable one for your kind of nature. You also make good diplomats and consultants. You save for the future and are careful with money.",
    /*  2 */ "You will do very well in jobs that need interaction with people. Journalism, media, teaching, sales, writing or public relations suit you. You may have more than one source of income. Watch your spending to save for the future.",
    /*  3 */ "You have an artistic bent of mind. Nursing, hotels, catering and property can bring you success. You are careful with money and save for the family. Wealth grows steadily over the years.",
    /*  4 */ "You can do well in professions that need you to be in the limelight. Politics, acting, management and government service suit you. You earn well but like to spend on luxuries. You ought to plan your finances wisely.",
    /*  5 */ "You are skilled in music and dance. Accounts, medicine and research also suit your careful mind. You save and spend with care.",
    /*  6 */ "You could make a career of the artistic kind. Law, fashion and design also suit you. You earn well with partners, but you also enjoy spending on fine things.",
    /*  7 */ "You may come in possession of sudden legacies and gifts. Research, medicine, insurance and investigation suit your keen mind. You are shrewd in money matters and keep your money affairs to yourself. Your wealth tends to grow in the second half of your life.",
    /*  8 */ "You always yearn to learn more in life. Teaching, law, religion, travel and publishing suit you well. You are generous and may give away more than you can afford. Your luck with money is good, but you must save a little for the later years.",
    /*  9 */ "Material wealth means a lot to you. You do well in business, banking, mining and government service. You work hard and build your fortune slowly but surely over time.",
    /* 10 */ "You will do very well in public related jobs and businesses. Science, technology, social work and research suit you as well. Your income may be irregular, so you should save while times are good.",
    /* 11 */ "You are artistically inclined. Music, painting, films, medicine and charity suit your gentle and caring nature. You are not very practical with money and may be taken advantage of by others. Let someone you trust guide you in this."});

// love and domestic life
inline constexpr SignTable LoveTexts = std::to_array<std::string_view>({
    /*  0 */ "You are a romantic to the core by nature. You fall in love fast and passionately. You need a partner who can match your energy and give you freedom. Your married life will be happy when you control your temper.",
    /*  1 */ "You may not express your emotions but you are still a romantic at heart. You are a loyal and devoted partner who truly values a stable home.",
    /*  2 */ "You are blessed with a long life. You enjoy flirting and you need a partner who can keep your mind alert. You might marry more than once. Your children will be intelligent, and you will share a lively bond with them.",
    /*  3 */ "Parents will mean a lot to you. You are a loving and protective partner who wants a warm and secure home. Your moods may confuse your spouse at times. You will be a caring, gentle parent and your children will adore you.",
    /*  4 */ "You love living life king size. You are a warm and generous lover who likes to shower your partner with gifts and attention. You expect admiration and loyalty in return. Your pride may cause quarrels at home, so learn to give in now and then. You will be a proud parent and will want only the very best for your children.",
    /*  5 */ "You are not romantic at all.  You show your love through service and practical care.  You choose your partner with great care and stay loyal for life.",
    /*  6 */ "Being peaceful and loving by nature, you have good love life. Marriage is very important to you. You seek a partner who shares your love of art, and you strive to keep your home happy.",
    /*  7 */ "Your possessive nature may create problems in life.  You love very deeply and expect complete loyalty from your partner.  Jealousy can lead to bitter fights, so learn to trust.  Once you give your heart, you are a devoted partner and a firm but caring parent to your children.",
    /*  8 */ "You may have some problem dealing with other people. You love your freedom, and you may delay marriage for that reason. You need a partner who shares your love of travel and study. Once married you are cheerful and warm at home. You will be a good friend to your children and will teach them well.",
    /*  9 */ "Domestic life will have its share of problems mainly because of inability of household members to get along with each other. You may have to be away from your family for the sake of pursuing your career. You are very attached to your wife and children. You are dull in romance. You will make planned and disciplined parents.",
    /* 10 */ "You are influenced more by your friends than your relatives. You need a partner who is also your best friend. You give your spouse lots of freedom and expect the same in return.",
    /* 11 */ "Your children will be very fortunate to be born to you. You are a tender and romantic partner who gives without counting the cost. You may idealise the one you love and be hurt when reality falls short. A calm, understanding spouse will bring out your best, and your home will be full of love."});

// health
inline constexpr SignTable HealthTexts = std::to_array<std::string_view>({
    /*  0 */ "You may be prone to blood circulation problems, head related illnesses and BP issues.   Your eyes also may create problems.",
    /*  1 */ "You may not enjoy good health all the time. Throat and heart ailments may be common.",
    /*  2 */ "You may have some problems of the sexual nature. You may suffer from pneumonia or asthma related sicknesses.",
    /*  3 */ "You may have stress and mental illnesses because of your highly emotional and sensitive nature. Lung problems and brain related complaints would be your main worries.",
    /*  4 */ "Heart problems may occur. Stomach and teeth too may have you problems. You may also suffer from anxiety and blood disorders.",
    /*  5 */ "Your intestine and liver may give you some problems. Else you enjoy sound health.",
    /*  6 */ "Kidney and liver are your weak parts. You are also prone to asthma and cold related problems.",
    /*  7 */ "You may have problems from piles and colic. Hypertension and urinary track disorders too may give you worries.",
    /*  8 */ "Your body gives out too much heat, which may create a few problems. Otherwise you enjoy good health. You may put on weight and have some BP related issues.",
    /*  9 */ "You may be prone to gout and blood related problems. The knee may also give you some worries.",
    /* 10 */ "Your legs and eyes may be weak. You may also have some blood circulation problems. You are prone to depressions. You may also have some digestive problems.",
    /* 11 */ "Common cold will be your constant companion. You may also have bone and teeth related issues. You are prone to digestive illnesses."});

// compatible signs
inline constexpr SignTable CompatibleSigns = std::to_array<std::string_view>({
    "Leo, Sagittarius, Gemini, Aquarius, Libra", "Cancer, Virgo, Scorpio, Capricorn, Pisces", "Aries, Leo, Libra, Sagittarius, Aquarius", "Virgo, Scorpio, Capricorn, Pisces, Taurus", "Libra, Sagittarius, Aquarius, Aries, Gemini", "Scorpio, Capricorn, Pisces, Cancer",
    "Sagittarius, Aquarius, Aries, Gemini, Leo", "Capricorn, Pisces, Taurus, Cancer, Virgo", "Aquarius, Aries, Gemini, Leo, Libra", "Pisces, Taurus, Cancer, Virgo, Scorpio", "Aquarius, Libra, Gemini", "Taurus, Cancer, Virgo, Scorpio, Capricorn"});

// signs not compatible
inline constexpr SignTable IncompatibleSigns = std::to_array<std::string_view>({
    "Scorpio, Pisces, Cancer", "Gemini, Aquarius, Libra", "Taurus, Virgo, Capricorn", "Aries, Leo, Sagittarius", "Scorpio, Pisces, Cancer", "Gemini, Aquarius, Libra",
    "Taurus, Virgo, Capricorn", "Aries, Leo, Sagittarius", "Scorpio, Pisces, Cancer", "Gemini, Aquarius, Libra", "Taurus, Virgo, Capricorn", "Aries, Leo, Sagittarius"});

// Sade Sati interpretation for a Moon in this sign
inline constexpr SignTable InterpretationTexts = std::to_array<std::string_view>({
    /*  0 */ "Your spouse will face health problems. There may be a delay in things. Arguments and fights will be common. Health will suffer. Your male child will cause you worries. You may lose interest in life.",
    /*  1 */ "This is a good period. Health will be good. Wealth will be within your reach if you work hard for it. Marital problems may happen. Hard work is on the cards.",
    /*  2 */ "You will be setting up the foundation of a large empire in terms of business. Hard work is the secret of success. There will be proposals for new business ventures. Good time for education and politics.",
    /*  3 */ "There will be financial gains. Health related problems may occur. Family life will be good. Work pressure will increase.",
    /*  4 */ "Health related problems will continue to worry. There will be a lot of travel. Anger needs to be controlled. Disturbance and tension in family life.",
    /*  5 */ "Expenses need to be controlled. Losses in health, wealth and mental peace can occur if not careful. Do not be impulsive and take wise decisions.",
    /*  6 */ "There will be happiness on the family front. Work will be good with fruitful results. Avoid arguments with friends.",
    /*  7 */ "Analyze your career and see if you are happy with your profession. Travel is on the cards. Family life will be peaceful. You will incur expenses.",
    /*  8 */ "Desires will be fulfilled and wishes will come true. Work and career will be fruitful. There may be some tension from family members.",
    /*  9 */ "Legal litigations can happen. There will be a lot of stress and tension. Peace of mind will be affected.",
    /* 10 */ "Anger needs to be controlled. There will be loss in business ventures. Do not get into the vicious cycle of debts. A period of stress and anxiety.",
    /* 11 */ "Success and happiness will be knocking on your doors. Family life will prosper. Relationships will bloom. Work and career will also prosper."});

// clang-format on

}  // namespace reading
